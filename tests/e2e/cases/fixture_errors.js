// A command's exception arrives as a script Error with its exact message (cut to its first
// 2010 characters, as the framework's translating callers cut messages); an uncaught one
// ends the script with "error: FILE:LINE: " and the message on stderr, and exit status 1.
try {
  QEX.Fail("Input Instance not in current document");
} catch (e) {
  print("caught: " + (e instanceof Error) + " \"" + e.message + "\"");
}
var long = "";
for (var i = 0; i < 300; ++i) long += "0123456789";
try {
  QEX.Fail(long);
} catch (e) {
  print("long message cut to its first 2010 characters: " + (e.message === long.substring(0, 2010)));
}
try {
  QEX.Fail(long.substring(0, 2010));
} catch (e) {
  print("message of 2010 characters kept whole: " + (e.message === long.substring(0, 2010)));
}
try {
  QEX.Fail("");
} catch (e) {
  print("empty message: \"" + e.message + "\"");
}
// Exceptions of other kinds than std::exception become script errors too.
["vor", "other"].forEach(function (kind) {
  try {
    QEX.Fail("unused", {kind: kind});
  } catch (e) {
    print(kind + ": " + e.message);
  }
});
// A script error thrown inside a conversion (a getter of an options object) passes unchanged.
try {
  QEX.Describe("x", {get scale() { throw new RangeError("from the getter"); }});
} catch (e) {
  print("getter error: " + e.name + " " + e.message);
}
// A command that fails inside another command's conversion: its message arrives unchanged.
try {
  QEX.Describe("x", {get flag() { return QEX.Fail("inner failure"); }});
} catch (e) {
  print("nested command error: " + e.message);
}
try {
  print({toString: function () { throw new TypeError("no text"); }});
} catch (e) {
  print("print error: " + e.name + " " + e.message);
}
print("before the uncaught error");
QEX.Fail("the last failure");
print("never printed");
