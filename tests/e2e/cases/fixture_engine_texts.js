// Every text that enters the engine is engine text: values handed back (characters beyond the
// first plane as surrogate pairs) and messages (raw bytes in them included).
function codes(text) {
  var out = [];
  for (var i = 0; i < text.length; ++i) out.push(text.charCodeAt(i).toString(16));
  return out.join(" ");
}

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
