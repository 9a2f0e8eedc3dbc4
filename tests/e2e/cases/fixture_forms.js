// The positional arguments select the argument list with that many names and run its
// conversion function; a trailing plain object gives properties by name.
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    print(label + ": " + e.message);
  }
}

attempt("one argument", function () { return QEX.Describe("a"); });
attempt("two arguments", function () { return QEX.Describe("b", 3); });
attempt("no argument", function () { return QEX.Describe(); });
attempt("options only", function () { return QEX.Describe({flag: true}); });
attempt("one argument and options", function () { return QEX.Describe("c", {scale: 2.5, flag: true}); });
attempt("two arguments and an option", function () { return QEX.Describe("d", 4, {scale: 0.5}); });
attempt("required property by name", function () { return QEX.Describe({text: "e", count: 7}); });
attempt("int for a double option", function () { return QEX.Describe("f", {scale: 2}); });
attempt("unknown option", function () { return QEX.Describe("g", {nope: 1}); });
attempt("wrong option type", function () { return QEX.Describe("h", {scale: "big"}); });
attempt("wrong option type, bool", function () { return QEX.Describe("i", {flag: 1}); });
attempt("three arguments", function () { return QEX.Describe("j", 1, 2); });
attempt("options object is not an argument", function () { return QEX.Describe("k", 5, {}); });
