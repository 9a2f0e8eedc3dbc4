// Every standard value kind, from script to command and back (each Echo command returns
// its argument unchanged). show() prints the script type along with the value.
function show(label, value) {
  var kind = Array.isArray(value) ? "array" : typeof value;
  print(label + ": " + kind + " " + JSON.stringify(value));
}

show("bool true", QEX.EchoBool(true));
show("bool false", QEX.EchoBool(false));
show("int", QEX.EchoInt(42));
show("negative int", QEX.EchoInt(-7));
show("largest int", QEX.EchoInt(2147483647));
show("double", QEX.EchoDouble(2.5));
show("whole number as double", QEX.EchoDouble(3));
show("tiny double", QEX.EchoDouble(1e-300));
show("text", QEX.EchoWString("plain"));
show("empty text", QEX.EchoWString(""));
show("unicode text", QEX.EchoWString("Gr\u00fc\u00dfe \u20ac \ud83d\ude00"));
print("unicode length kept: " + (QEX.EchoWString("\u20ac\u00e9").length === 2));
show("ints", QEX.EchoVectorOfInt([1, 2, 3]));
show("no ints", QEX.EchoVectorOfInt([]));
show("one int as a list", QEX.EchoVectorOfInt(5));
show("undefined as a list", QEX.EchoVectorOfInt(undefined));
show("null as a list", QEX.EchoVectorOfInt(null));
show("doubles", QEX.EchoVectorOfDouble([1.5, 2, -0.25]));
show("texts", QEX.EchoVectorOfWString(["a", "", "c d"]));
show("matrix", QEX.EchoVectorOfVectorOfDouble([[1, 0, 0], [0, 1.5, 0], []]));
show("colour", QEX.EchoColor24({r: 10, g: 20, b: 255}));
var colour = QEX.EchoColor24({r: 1, g: 2, b: 3, alpha: 9});
print("colour keys: " + Object.keys(colour).join(","));
