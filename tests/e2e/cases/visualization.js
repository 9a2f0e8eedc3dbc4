// The visualization listings, the PMI commands and the visualization report and statistics
// through the real module, on a document of their own: positional and named "refid", the first
// container of a reference for captures and views, null elements, semantic records, highlighting
// and the commands' own messages.
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    print(label + ": error " + JSON.stringify(e.message));
  }
}

// Each element as <refid of its container>/<id>, "-" for a null element.
function ids(elements) {
  return "[" + elements.map(function (e) { return e.refid + "/" + (e.id === -1 ? "-" : e.id); }).join(" ") + "]";
}

attempt("captures before loading", function () { return ids(QEX.GetVizCaptures()); });
attempt("report before loading", function () { return QEX.GetVizDataReport(); });
attempt("highlight before loading", function () { return QEX.HighlightPMI("PL-1"); });
print("loaded: " + QEX.LoadPS("tests/e2e/cases/visualization.qexps"));

print("captures: " + ids(QEX.GetVizCaptures()) + ", of reference 2: " + ids(QEX.GetVizCaptures(2)) +
      ", by name: " + ids(QEX.GetVizCaptures({refid: 2})) + ", of -7: " + ids(QEX.GetVizCaptures(-7)));
print("views: " + ids(QEX.GetVizViews()) + ", of reference 2: " + ids(QEX.GetVizViews(2)) +
      ", of 4: " + ids(QEX.GetVizViews(4)));
var plate = QEX.GetVizPMIList({refid: 2});
print("PMI: " + ids(QEX.GetVizPMIList()) + ", of reference 2: " + ids(plate));
attempt("PMI of reference 2, positional", function () { return ids(QEX.GetVizPMIList(2)); });
print("the null PMI: " + plate[1]);
print("geometry: " + ids(QEX.GetVizGeometry()) + ", of the root level: " + ids(QEX.GetVizGeometry(0)) +
      ", of reference 2: " + ids(QEX.GetVizGeometry({refid: 2})) + ", of 99: " + ids(QEX.GetVizGeometry(99)));

print("mechanical IDs: " + JSON.stringify(QEX.GetMechanicalIDs()));
print("semantic records: " + JSON.stringify(QEX.GetSemanticPMIList()));
print("semantic PMI of PL-1: " + JSON.stringify(QEX.GetSemanticPMI(plate[0])));
print("semantic PMI of DUP: " + JSON.stringify(QEX.GetSemanticPMI(plate[2])));
attempt("semantic PMI of PIN-1", function () { return QEX.GetSemanticPMI(QEX.GetVizPMIList({refid: 3})[0]); });
attempt("semantic PMI of a capture", function () { return QEX.GetSemanticPMI(QEX.GetVizCaptures()[0]); });
attempt("semantic PMI of a mesh", function () { return QEX.GetSemanticPMI(QEX.GetVizGeometry(3)[0]); });
attempt("semantic PMI of a null element", function () { return QEX.GetSemanticPMI(plate[1]); });
attempt("semantic PMI of a number", function () { return QEX.GetSemanticPMI(5); });

attempt("highlight PL-1", function () { return JSON.stringify(QEX.HighlightPMI("PL-1")); });
attempt("highlight DUP", function () { return JSON.stringify(QEX.HighlightPMI("DUP")); });
attempt("highlight PIN-1", function () { return JSON.stringify(QEX.HighlightPMI("PIN-1")); });
attempt("highlight the empty ID", function () { return JSON.stringify(QEX.HighlightPMI("")); });
attempt("highlight pl-1", function () { return QEX.HighlightPMI("pl-1"); });
attempt("highlight NOCONV", function () { return QEX.HighlightPMI("NOCONV"); });
attempt("highlight without ID", function () { return QEX.HighlightPMI(); });

print(QEX.GetVizDataReport());
print(QEX.GetVizDataReport(2));
print("statistics: " + JSON.stringify(QEX.GetVizDataStatistics()) + ", of key 5: " +
      JSON.stringify(QEX.GetVizDataStatistics({refid: 5})) + ", of 42: " + JSON.stringify(QEX.GetVizDataStatistics(42)));
