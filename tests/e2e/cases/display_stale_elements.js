// Elements of a replaced structure are refused before anything is read or changed: the
// values keep the structure they came from alive, so each command can tell.
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    print(label + ": error \"" + e.message + "\"");
  }
}
function calls() {
  return "[" + Host.sessionCalls().join(", ") + "]";
}

print("loaded: " + QEX.LoadPS("examples/pump.qexps"));
var body = QEX.PickVizElement([55, 55, 100], [0, 0, -1], 0);
var inspection = QEX.GetVizCaptures(10)[0];
var top = QEX.GetVizViews(10)[1];
// Elements of a replaced structure are refused before anything is read or changed.
var dimension = QEX.GetVizPMIList()[0];
print("semantic PMI before the reload: " + JSON.stringify(QEX.GetSemanticPMI(dimension)));
print("reloaded: " + QEX.LoadPS("examples/pump.qexps"));
Host.sessionCalls();
attempt("read an element of the earlier load", function () { return QEX.GetVizGeometryHidden(body); });
attempt("hide an element of the earlier load", function () { return QEX.SetVizGeometryHidden(body, true); });
attempt("activate an element of the earlier load", function () { return QEX.ActivateCaptureOrView(body, true); });
attempt("hide a view of the earlier load", function () { return QEX.HideAnnotationView(top, true); });
attempt("activate a capture of the earlier load", function () { return QEX.ActivateCaptureOrView(inspection, false); });
attempt("semantic PMI of a PMI of the earlier load", function () { return QEX.GetSemanticPMI(dimension); });
attempt("semantic PMI of a capture of the earlier load", function () { return QEX.GetSemanticPMI(inspection); });
print("calls for refused elements: " + calls());
attempt("the new body", function () { return QEX.GetVizGeometryHidden(QEX.PickVizElement([55, 55, 100], [0, 0, -1], 0)); });
