// What keeps a script within bounded time and memory, and odd input from giving wrong
// results: the path budget of the walks, strict loading (file kinds, NUL in names, duplicate
// members, numbers out of range), B-rep totals beyond the int range, the argument count checked
// before any value is read, array limits, and named options only from plain objects.
// Arguments: a document with a chain 4500 deep, and one with a fault 100000 levels down.
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    var message = e.message;
    Host.args.forEach(function (arg, i) { message = message.split(arg).join("<document " + i + ">"); });
    print(label + ": error \"" + message + "\"");
  }
}

QEX.LoadPS(Host.args[0]);
attempt("instances of a chain 4500 deep", function () { return QEX.GetInstances().length; });
attempt("children at the top", function () { return QEX.GetInstanceChildren().length; });
attempt("a fault 100000 levels down", function () { return QEX.LoadPS(Host.args[1]); });
try {
  QEX.LoadPS(Host.args[1]);
} catch (e) {
  print("its message holds " + e.message.split(Host.args[1]).join("<document 1>").length + " characters");
}

attempt("a NUL inside the name", function () { return QEX.LoadPS("examples/pump.qexps\u0000.qexps"); });
attempt("a duplicate member", function () { return QEX.LoadPS("tests/e2e/documents/duplicate-member.qexps"); });
attempt("a vertex beyond float range", function () { return QEX.LoadPS("tests/e2e/documents/beyond-float.qexps"); });
attempt("whole numbers written as 1.0, -0, 2e0 and null children",
        function () { return QEX.LoadPS("tests/e2e/documents/odd-numbers.qexps") + " " + QEX.GetInstances().length; });
attempt("an empty file name kept", function () { return "\"" + QEX.GetDocumentInfo().split("\n").filter(function (l) { return l.indexOf("File") >= 0; }).join("|") + "\""; });

QEX.LoadPS("tests/e2e/documents/brep-overflow.qexps");
attempt("B-rep of one part", function () { return QEX.GetBREPStatistics(1).join(","); });
attempt("B-rep totals beyond the int range", function () { return QEX.GetBREPStatistics().join(","); });

QEX.LoadPS("examples/pump.qexps");
var huge = [];
huge.length = 4294967295;
var started = Date.now();
attempt("a huge array as an extra argument", function () { return QEX.GetInstances(30, huge).length; });
attempt("a huge array as the argument", function () { return QEX.GetInstances(huge).length; });
attempt("an array with a hole", function () { return QEX.GetInstanceName([, 1]); });
print("refused at once: " + (Date.now() - started < 2000));

attempt("a Number as options", function () { return QEX.GetInstances(new Number(30)).length; });
attempt("a Date as options", function () { return QEX.Policy.Export.STL.SetSaveMode(new Date()); });
attempt("a RegExp as options", function () { return QEX.GetInstances(/30/).length; });
attempt("an Error as options", function () { return QEX.GetInstances(new Error("30")).length; });
attempt("a Proxy as options", function () { return QEX.GetInstances(new Proxy({refid: 30}, {})).length; });
attempt("an object inheriting options", function () { return QEX.GetInstances(Object.create({refid: 30})).length; });
attempt("a plain object", function () { return QEX.GetInstances({refid: 30}).length; });
attempt("an object without prototype", function () {
  var options = Object.create(null);
  options.refid = 30;
  return QEX.GetInstances(options).length;
});
