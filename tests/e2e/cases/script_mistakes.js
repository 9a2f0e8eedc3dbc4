// The mistakes a script writer makes, reported where they were made: the line of the failing
// call itself (caught here by lineNumber, uncaught by the report), and for a member that a
// module does not have, the nearest command's name.
var stl = QEX.Policy.Export.STL;
function report(label, call) {
  try {
    call();
    print(label + ": no error");
  } catch (e) {
    print(label + ", line " + e.lineNumber + ": " + e.message);
  }
}

print("== Members that a module does not have");
report("root", function () { return QEX.GetInstanceNmae(1); });
report("sub-module", function () { return QEX.Policy.Export.STL.SetSaveMod("Text"); });
report("blanks around the dot", function () { return QEX . Policy . ResetPolicyy (); });
report("a global that holds a module", function () { return stl.GetSaveMod(); });
report("both on one line", function () { return QEX.GetProductNam() + QEX.GetProductNam(); });
report("no near name", function () { return QEX.Frobnicate(); });
report("a local that holds a module", function () { var local = QEX; return local.GetInstanceNmae(1); });
report("an object that is no module", function () { return ({}).GetInstanceNmae(1); });
report("a module reached through a call", function () { return (function () { return QEX; })().GetInstanceNmae(1); });
report("a member that the script removed", function () {
  var kept = QEX.GetProductName;
  delete QEX.GetProductName;
  try {
    return QEX.GetProductName();
  } finally {
    QEX.GetProductName = kept;
  }
});

print("== Lines");
var o = {};
report("a call after two other lines", function () {
  var a = 1;
  var b = 2;
  o.foo(a, b);
});
report("a call over two lines", function () {
  var a = 1;
  o.foo(a,
        a);
});
report("a command's own error", function () {
  var a = 1;
  QEX.GetInstanceName(a);
});
report("a property of undefined", function () {
  var a;
  return a.b;
});

print("== Uncaught, two calls deep through a callback");
function outer() {
  [1].forEach(function () {
    inner();
  });
}
function inner() {
  var a = 1;
  QEX.GetInstanceNmae(a);
}
outer();
