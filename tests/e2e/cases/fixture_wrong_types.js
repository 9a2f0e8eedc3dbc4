// Values that do not fit the property are refused with a message naming the property and
// the expected type; script values without a command value are refused by the host.
function attempt(label, call) {
  try {
    print(label + ": accepted " + JSON.stringify(call()));
  } catch (e) {
    print(label + ": " + e.message);
  }
}

attempt("fraction for an int", function () { return QEX.EchoInt(2.5); });
attempt("too large for an int", function () { return QEX.EchoInt(2147483648); });
attempt("NaN for an int", function () { return QEX.EchoInt(NaN); });
attempt("text for an int", function () { return QEX.EchoInt("3"); });
attempt("number for a bool", function () { return QEX.EchoBool(1); });
attempt("number for a text", function () { return QEX.EchoWString(3); });
attempt("undefined for an int", function () { return QEX.EchoInt(undefined); });
attempt("text in the ints", function () { return QEX.EchoVectorOfInt([1, "two"]); });
attempt("fraction in the ints", function () { return QEX.EchoVectorOfInt([1, 2.5]); });
attempt("flat list for a matrix, each number a row", function () { return QEX.EchoVectorOfVectorOfDouble([1, 2]); });
attempt("colour without blue", function () { return QEX.EchoColor24({r: 1, g: 2}); });
attempt("colour with a fraction", function () { return QEX.EchoColor24({r: 1, g: 2.5, b: 3}); });
attempt("list for a colour", function () { return QEX.EchoColor24([1, 2, 3]); });
attempt("function", function () { return QEX.EchoInt(function () {}); });
attempt("function in a list", function () { return QEX.EchoVectorOfInt([1, print]); });
attempt("symbol", function () { return QEX.EchoWString(Symbol("s")); });
var nested = [];
nested.push(nested);
attempt("list that holds itself", function () { return QEX.EchoVectorOfInt(nested); });
attempt("two arguments for one", function () { return QEX.EchoInt(1, 2); });
attempt("no argument for one", function () { return QEX.EchoInt(); });
attempt("int still fine", function () { return QEX.EchoInt(-0); });
