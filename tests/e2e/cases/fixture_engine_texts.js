// Every text that enters the engine is engine text: arguments (a byte that is no UTF-8 is read
// as Latin-1, so that none becomes a hidden key), values handed back (characters beyond the
// first plane as surrogate pairs) and messages (raw bytes in them included).
function codes(text) {
  var out = [];
  for (var i = 0; i < text.length; ++i) out.push(text.charCodeAt(i).toString(16));
  return out.join(" ");
}
Host.args.forEach(function (arg, i) { print("argument " + i + ": " + arg.length + " units: " + codes(arg)); });
var hiddenLike = Host.args[0];
var probe = {};
probe[hiddenLike] = 1;
print("the first argument is an ordinary key: " + Object.keys(probe).length);

["x\ud83d\ude00y", "\u00e9t\u00e9", "\u20ac", "a\u0000b"].forEach(function (text) {
  var back = QEX.EchoWString(text);
  print(codes(text) + " comes back " + (back === text ? "the same" : "as " + codes(back)) + ", length " + back.length);
});
var list = QEX.EchoVectorOfWString(["\ud83d\ude00", "plain"]);
print("in a list: " + (list[0] === "\ud83d\ude00") + " " + list[0].length);
print("a literal beyond the first plane: " + "😀".length + " " + ("😀" === "\ud83d\ude00"));

try {
  QEX.Fail("caf\u00e9 \u20ac");
} catch (e) {
  print("message: " + e.message.replace("caf", "CAF") + " (" + codes(e.message) + ")");
}
try {
  QEX.Fail(new Array(3001).join("ab"));
} catch (e) {
  print("a long message reaches the script cut to " + e.message.length + " characters");
}
