// Arguments are counted before any is read, arrays are read by their own items (never a hole,
// never more than a million items in all), and only plain objects give named options.
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    print(label + ": error \"" + e.message + "\"");
  }
}
var huge = [];
huge.length = 4294967295;
var sparse = [];
sparse[999999] = 1;
var started = Date.now();
attempt("a huge array as an extra argument", function () { return QEX.EchoInt(1, huge); });
attempt("a huge array", function () { return QEX.EchoVectorOfInt(huge); });
attempt("a sparse array", function () { return QEX.EchoVectorOfInt(sparse); });
print("refused at once: " + (Date.now() - started < 2000));
attempt("a hole", function () { return QEX.EchoVectorOfInt([1, , 3]); });
attempt("a hole at the end", function () { var a = [1, 2]; a.length = 3; return QEX.EchoVectorOfInt(a); });
Array.prototype[1] = 7;
attempt("a hole that the prototype fills", function () { return QEX.EchoVectorOfInt([1, , 3]); });
delete Array.prototype[1];
attempt("nested arrays", function () { return JSON.stringify(QEX.EchoVectorOfVectorOfDouble([[1, 2], [3], []])); });
var many = [];
for (var i = 0; i < 600000; ++i) many.push(i);
attempt("two arrays of 600000 items", function () { return QEX.EchoVectorOfVectorOfDouble([many, many]).length; });
attempt("one array of 600000 items", function () { return QEX.EchoVectorOfInt(many).length; });

attempt("a Date as options", function () { return QEX.Describe("x", new Date()); });
attempt("a Number as options", function () { return QEX.Describe("x", new Number(2)); });
attempt("a Proxy as options", function () { return QEX.Describe("x", new Proxy({scale: 2}, {})); });
attempt("plain options", function () { return QEX.Describe("x", {scale: 2}); });
var bare = Object.create(null);
bare.flag = true;
attempt("options without prototype", function () { return QEX.Describe("x", bare); });
