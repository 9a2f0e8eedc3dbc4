// An element kept past a reload or the session's end stays valid (its value holds a share of
// the product structure it came from) but is no longer in the current document: the element
// check refuses it, and an element of the current document passes.
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    print(label + ": error \"" + e.message + "\"");
  }
}

QEX.LoadPS("examples/pump.qexps");
var mesh = QEX.FirstMesh();
print("mesh: " + mesh);
attempt("current element", function () { return QEX.CheckElement(mesh); });
attempt("null element", function () { return QEX.CheckElement(undefined); });

QEX.LoadPS("examples/pump.qexps");
attempt("element of the replaced structure", function () { return QEX.CheckElement(mesh); });
attempt("element of the new structure", function () { return QEX.CheckElement(QEX.FirstMesh()); });

Host.closeSession();
print("after the session closed: " + mesh + ", refid " + mesh.refid + ", id " + mesh.id);
attempt("without a session", function () { return QEX.CheckElement(mesh); });
Host.openSession();
attempt("in a new session without document", function () { return QEX.CheckElement(mesh); });
for (var i = 0; i < 20; ++i) QEX.LoadPS("examples/pump.qexps");
attempt("after twenty loads", function () { return QEX.CheckElement(mesh); });
print("still readable: " + mesh.refid + " " + String(mesh).length);
