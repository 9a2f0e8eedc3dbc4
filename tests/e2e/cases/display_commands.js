// Hiding, showing and highlighting instances and the element display commands through the
// real module: results, the calls that reach the session (Host.sessionCalls()), and each
// command's checks in their order.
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

// No session: the content is reached through the session, so most commands miss it first.
Host.closeSession();
attempt("hide without a session", function () { return QEX.SetInstanceHidden(null, true); });
attempt("highlight without a session", function () { return QEX.HighlightInstance(null); });
attempt("activate without a session", function () { return QEX.ActivateCaptureOrView(null, true); });
attempt("hide a view without a session", function () { return QEX.HideAnnotationView(null, true); });
attempt("hide geometry without a session", function () { return QEX.SetVizGeometryHidden(null, true); });
attempt("read geometry without a session", function () { return QEX.GetVizGeometryHidden(null); });
print("calls without a session: " + calls());

Host.openSession();
attempt("hide before loading", function () { return QEX.SetInstanceHidden(null, true); });
attempt("highlight before loading", function () { return QEX.HighlightInstance(null); });
print("loaded: " + QEX.LoadPS("examples/pump.qexps"));
Host.sessionCalls();

// The sensor has a render element in the 3D view; the bolts have none.
var sensor = QEX.GetInstances(40)[0];
var bolt = QEX.GetInstances(30)[0];
attempt("hide the sensor", function () { return QEX.SetInstanceHidden(sensor, true) + " " + calls(); });
print("sensor hidden: " + QEX.GetInstanceIsHidden(sensor));
attempt("hide it again", function () { return QEX.SetInstanceHidden(sensor, true) + " " + calls(); });
attempt("show it", function () { return QEX.SetInstanceHidden(sensor, false) + " " + calls(); });
print("sensor hidden: " + QEX.GetInstanceIsHidden(sensor));
attempt("hide a bolt", function () { return QEX.SetInstanceHidden(bolt, true) + " " + calls(); });
print("bolt hidden: " + QEX.GetInstanceIsHidden(bolt) + ", the other bolts: " +
      QEX.GetInstances(30).slice(1).map(function (b) { return QEX.GetInstanceIsHidden(b); }).join(" "));
attempt("highlight the sensor", function () { return QEX.HighlightInstance(sensor) + " " + calls(); });
attempt("highlight a bolt", function () { return QEX.HighlightInstance(bolt) + " " + calls(); });

attempt("hide no instance", function () { return QEX.SetInstanceHidden(null, true); });
attempt("highlight no instance", function () { return QEX.HighlightInstance(null); });
attempt("hide with a text for the flag", function () { return QEX.SetInstanceHidden(sensor, "yes"); });
attempt("hide with one argument", function () { return QEX.SetInstanceHidden(sensor); });

// A reload makes a new product structure: instances of the first load are refused.
print("reloaded: " + QEX.LoadPS("examples/pump.qexps"));
Host.sessionCalls();
attempt("hide an instance of the earlier load", function () { return QEX.SetInstanceHidden(sensor, false); });
attempt("highlight an instance of the earlier load", function () { return QEX.HighlightInstance(sensor); });
print("calls for refused instances: " + calls());
print("the reloaded bolt hidden: " + QEX.GetInstanceIsHidden(QEX.GetInstances(30)[0]));

// The element commands check the element after the content and session.
attempt("activate no element", function () { return QEX.ActivateCaptureOrView(null, true); });
attempt("hide no view", function () { return QEX.HideAnnotationView(null, true); });
attempt("read no geometry", function () { return QEX.GetVizGeometryHidden(null); });
attempt("hide no geometry", function () { return QEX.SetVizGeometryHidden(null, true); });
attempt("an instance for an element", function () { return QEX.GetVizGeometryHidden(sensor); });
print("calls of the element checks: " + calls());

// Elements from picks: the housing's body from above, and the sensor's probe points.
var body = QEX.PickVizElement([55, 55, 100], [0, 0, -1], 0);
var probes = QEX.PickVizElement([111, 0, 100], [0, 0, -1], 0.1);
print("picked: " + body.id + " and " + probes.id);
Host.sessionCalls();
print("body hidden: " + QEX.GetVizGeometryHidden(body) + ", probes hidden: " + QEX.GetVizGeometryHidden(probes));
attempt("hide the probes", function () { return QEX.SetVizGeometryHidden(probes, true) + " " + calls(); });
print("probes hidden: " + QEX.GetVizGeometryHidden(probes) + ", picked there now: " +
      QEX.PickVizElement([111, 0, 100], [0, 0, -1], 0.1).id);
Host.sessionCalls();
attempt("hide the body", function () { return QEX.SetVizGeometryHidden(body, true) + " " + calls(); });
print("body hidden: " + QEX.GetVizGeometryHidden(body) + ", picked from above now: " +
      QEX.PickVizElement([55, 55, 100], [0, 0, -1], 0).id);
Host.sessionCalls();
attempt("show the body", function () { return QEX.SetVizGeometryHidden(body, false) + " " + calls(); });
print("body hidden: " + QEX.GetVizGeometryHidden(body));
attempt("activate the body", function () { return QEX.ActivateCaptureOrView(body, true); });
print("calls: " + calls());
attempt("hide the body as a view", function () { return QEX.HideAnnotationView(body, true); });
print("calls: " + calls());

// Captures and views from the listings: activation, the renderer's answer, hiding a view.
var inspection = QEX.GetVizCaptures(10)[0];
var shaftFit = QEX.GetVizCaptures(21)[0];
var front = QEX.GetVizViews(10)[0];
var top = QEX.GetVizViews(10)[1];
Host.sessionCalls();
attempt("activate the capture", function () { return QEX.ActivateCaptureOrView(inspection, true) + " " + calls(); });
attempt("activate the view", function () { return QEX.ActivateCaptureOrView(front, true); });
attempt("activate the other capture", function () { return QEX.ActivateCaptureOrView(shaftFit, true); });
print("active: " + [QEX.GetVizCaptures(10)[0], QEX.GetVizCaptures(21)[0], QEX.GetVizViews(10)[0]].map(function (e) {
  return / (active|inactive),/.exec(String(e))[1];
}).join(" "));
attempt("deactivate the view", function () { return QEX.ActivateCaptureOrView(front, false); });
attempt("deactivate it again", function () { return QEX.ActivateCaptureOrView(front, false); });
Host.sessionCalls();
attempt("hide the view", function () { return QEX.HideAnnotationView(top, true) + " " + calls(); });
print("view hidden: " + QEX.GetVizGeometryHidden(top) + ", " + /Hidden Attribute = \w+/.exec(String(top))[0]);
attempt("show the view", function () { return QEX.HideAnnotationView(top, false) + " " + calls(); });
print("view hidden: " + QEX.GetVizGeometryHidden(top));
attempt("hide a capture as a view", function () { return QEX.HideAnnotationView(inspection, true); });
attempt("activate a PMI", function () { return QEX.ActivateCaptureOrView(QEX.GetVizPMIList()[0], true); });
print("calls: " + calls());

// The session keeps its latest 10,000 calls; the array tells how many older ones it left out.
var newBody = QEX.PickVizElement([55, 55, 100], [0, 0, -1], 0);
Host.sessionCalls();
for (var i = 0; i < 6000; ++i) QEX.SetVizGeometryHidden(newBody, false);
var kept = Host.sessionCalls();
print("after 6000 shows: " + kept.length + " calls kept, " + kept.dropped + " dropped, the first " + kept[0] +
      ", the last " + kept[kept.length - 1]);
var again = Host.sessionCalls();
print("read again: " + again.length + " calls, " + again.dropped + " dropped");
