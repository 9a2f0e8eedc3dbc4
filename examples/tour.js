// A tour of the "QEX" commands on the shipped example document, a small pump.
//   ./build/debug/bin/qexhost examples/tour.js [DOCUMENT]
// Run from the repository's top folder (./dev tour does that).
var documentPath = Host.args.length > 0 ? Host.args[0] : "examples/pump.qexps";

function heading(title) {
  print("");
  print("== " + title);
}

function indent(depth) {
  return new Array(depth + 1).join("  ");
}

heading("Loading " + documentPath);
print("loaded: " + QEX.LoadPS(documentPath));
print(QEX.GetDocumentInfo());
print("missing files: " + QEX.GetMissingFiles().join(", "));

// The instances are VizInstance values: toString() is their dump, .refid their reference.
heading("Product structure");
var roots = QEX.GetInstanceChildren();
print("root instance: " + roots[0]);
var pending = [];
for (var r = roots.length - 1; r >= 0; --r) pending.push({instance: roots[r], depth: 0});
while (pending.length > 0) {
  var item = pending.pop();
  var instance = item.instance;
  print(indent(item.depth) + QEX.GetInstanceName(instance) + "  (reference \"" + QEX.GetInstanceReferenceName(instance) +
        "\", id " + QEX.GetInstanceID(instance) + ")");
  var children = QEX.GetInstanceChildren(instance);
  for (var c = children.length - 1; c >= 0; --c) pending.push({instance: children[c], depth: item.depth + 1});
}

heading("References");
QEX.GetReferences().forEach(function (refid) {
  var instances = QEX.GetInstances({refid: refid});
  print(refid + " " + QEX.GetReferenceName(refid) + ": " + instances.length + " instance(s)" +
        (instances.length > 0 ? ", " + instances.map(function (i) { return QEX.GetInstanceName(i); }).join(", ") : ""));
});
print("imported (with graphical data): " + QEX.GetImportedReferences().join(", "));

heading("Colours and transforms");
QEX.GetInstances().forEach(function (instance) {
  if (!QEX.GetInstanceIsPart(instance)) return;
  var line = QEX.GetInstanceName(instance) + ": ";
  if (QEX.GetInstanceHasColor(instance)) {
    var colour = QEX.GetInstanceColor(instance);
    line += "colour (" + colour.r + ", " + colour.g + ", " + colour.b + ")";
  } else {
    line += "no colour";
  }
  if (QEX.GetInstanceHasAlpha(instance)) line += ", alpha " + QEX.GetInstanceAlpha(instance);
  if (QEX.GetInstanceIsHidden(instance)) line += ", hidden";
  if (QEX.GetInstanceIsSuppressed(instance)) line += ", suppressed";
  print(line);
  var matrix = QEX.GetInstanceTransform(instance);
  print("  transform: " + matrix.map(function (row) { return "[" + row.join(" ") + "]"; }).join(" "));
});
try {
  QEX.GetInstanceColor(roots[0]);
} catch (e) {
  print("the root has no colour: " + e.message);
}

// Graphical elements are VizElement values: toString() is their dump, .refid their reference.
heading("Visualization data");
QEX.GetVizCaptures().forEach(function (capture) { print("capture: " + capture); });
QEX.GetVizViews(10).forEach(function (view) { print("view of reference 10: " + view); });
var pmis = QEX.GetVizPMIList();
print("graphical PMI: " + pmis.length + ", of reference 21: " + QEX.GetVizPMIList({refid: 21}).length);
QEX.GetVizGeometry(40).forEach(function (element) { print("sensor geometry: " + element); });
print("geometry of all references: " + QEX.GetVizGeometry().length + " element(s)");
print(QEX.GetVizDataReport());
print("statistics of reference 10 (meshes, wires, PMI, faces, polygons, triangles, edges, texts): " +
      QEX.GetVizDataStatistics(10).join(", "));

heading("PMI");
print("mechanical IDs: " + QEX.GetMechanicalIDs().join(", "));
print("semantic records: " + QEX.GetSemanticPMIList().join(", "));
// The PMI in list order: DIM-1, DAT-A and NOTE-1 of reference 10, DIM-1 and SURF-1 of reference
// 21. Only reference 21's container holds a record for NOTE-1; SURF-1's has no attributes.
[0, 2, 4].forEach(function (index) {
  print("semantic record of PMI " + index + ":");
  QEX.GetSemanticPMI(pmis[index]).forEach(function (line) { print("  " + line); });
});
print("highlighting DIM-1 (the first of two): " + QEX.HighlightPMI("DIM-1").join(", "));
try {
  QEX.HighlightPMI("dim-1");
} catch (e) {
  print("mechanical IDs are case-sensitive: " + e.message.trim());
}

// A pick takes a QEXPickRay value, or a point, a direction and an aperture, or nothing: then
// the session's interactive ray, which Host.setPickRay stands in for here.
heading("Picking");
var alongBolt = QEXPickRay([10, -50, 34], [0, 1, 0], 0.5);  // along the first bolt's thread
print("element: " + QEX.PickVizElement(alongBolt));
var picked = QEX.PickVizInstance(alongBolt);
print("instance: " + QEX.GetInstanceName(picked) + ", path " + QEX.GetInstanceID(picked));
print("by point, direction and aperture: " +
      QEX.GetInstanceID(QEX.PickVizInstance([55, -50, 31], [0, 105, -1], 0)));  // onto an impeller
print("a ray past the pump: " + QEX.PickVizElement([500, 500, 500], [0, 0, 1], 0));
Host.setPickRay([90.3, -50, 34], [0, 1, 0]);  // beside the second bolt's thread
print("the session's ray, aperture 0.5: " + QEX.GetInstanceID(QEX.PickVizInstance({aperture: 0.5})));
Host.setPickRay(null);
print("no session ray, the default one: " + QEX.PickVizElement());

// Hiding, showing and highlighting change the session's display; Host.sessionCalls() shows the
// calls that reached the session, its view and renderer since it was last asked.
heading("Hiding and highlighting");
var sensor = QEX.GetInstances(40)[0];
Host.sessionCalls();
print("hide the sensor: " + QEX.SetInstanceHidden(sensor, true) + ", hidden now: " + QEX.GetInstanceIsHidden(sensor));
print("  calls: " + Host.sessionCalls().join(", "));
print("show it again: " + QEX.SetInstanceHidden(sensor, false) + ", hidden now: " + QEX.GetInstanceIsHidden(sensor));
print("  calls: " + Host.sessionCalls().join(", "));
print("highlight the sensor: " + QEX.HighlightInstance(sensor));
print("  calls: " + Host.sessionCalls().join(", "));

// A hidden element is no longer hit: the pick from above goes through the housing's body.
heading("Hiding geometry");
var housingBody = QEX.PickVizElement([55, 55, 100], [0, 0, -1], 0);
print("from above: " + housingBody);
Host.sessionCalls();
print("hide it: " + QEX.SetVizGeometryHidden(housingBody, true) + ", hidden now: " +
      QEX.GetVizGeometryHidden(housingBody) + ", calls: " + Host.sessionCalls().join(", "));
print("from above now: " + QEX.GetInstanceID(QEX.PickVizInstance([55, 55, 100], [0, 0, -1], 0)));
print("show it again: " + QEX.SetVizGeometryHidden(housingBody, false) + ", hidden now: " +
      QEX.GetVizGeometryHidden(housingBody));
try {
  QEX.ActivateCaptureOrView(housingBody, true);
} catch (e) {
  print("a mesh is no capture: " + e.message);
}

// Activation answers what the renderer shows afterwards; a capture's or view's dump shows
// whether it is active, a view's whether it is hidden.
heading("Captures and views");
var inspection = QEX.GetVizCaptures(10)[0];
var front = QEX.GetVizViews(10)[0];
var shaftSide = QEX.GetVizViews(21)[0];
print("activate capture 'Inspection': " + QEX.ActivateCaptureOrView(inspection, true));
print("activate view 'Front': " + QEX.ActivateCaptureOrView(front, true));
print("  " + QEX.GetVizViews(10)[0]);
print("deactivate it: " + QEX.ActivateCaptureOrView(front, false));
print("activate view 'Shaft side' of reference 21: " + QEX.ActivateCaptureOrView(shaftSide, true));
Host.sessionCalls();
print("hide view 'Front': " + QEX.HideAnnotationView(front, true) + ", calls: " + Host.sessionCalls().join(", "));
print("  " + QEX.GetVizViews(10)[0]);
print("show it again: " + QEX.HideAnnotationView(front, false));
try {
  QEX.HideAnnotationView(inspection, true);
} catch (e) {
  print("a capture is no view: " + e.message);
}

// A relative part name goes into the default input directory: the script's folder, unless set.
heading("Saving a reference as a part");
var scratch = Host.tempDirectory();
Host.setDefaultInputDirectory(scratch);
print("save reference 10 (" + QEX.GetReferenceName(10) + "): " + QEX.SaveReferenceAsPart(10, "housing.qexps"));
print("loaded back: " + QEX.LoadPS(scratch + "/housing.qexps"));
var part = QEX.GetInstanceChildren()[0];
var partColour = QEX.GetInstanceColor(part);
print("part \"" + QEX.GetProductName() + "\": instance " + QEX.GetInstanceName(part) + ", reference " +
      QEX.GetInstanceReference(part) + ", colour (" + partColour.r + ", " + partColour.g + ", " + partColour.b +
      "), alpha " + QEX.GetInstanceAlpha(part) + ", is a part: " + QEX.GetInstanceIsPart(part));
try {
  QEX.SaveReferenceAsPart(99, "nothing.qexps");
} catch (e) {
  print("reference 99: " + e.message.replace(/\n/g, " "));
}
print("the example again: " + QEX.LoadPS(documentPath));

heading("Policy options");
var stl = QEX.Policy.Export.STL;
print("STL save mode: " + stl.GetSaveMode());
stl.SetSaveMode("Text");
print("STL save mode changed to: " + stl.GetSaveMode());
var orlo = QEX.Policy.Export.Orlo;
print("Orlo export versions: " + orlo.ListExportVersions().join(", "));
print("Orlo export units: " + orlo.GetExportUnits());
print("flatten assemblies: " + QEX.GetFlattenAssemblies());
QEX.SetFlattenAssemblies(true);
print("flatten assemblies now: " + QEX.GetFlattenAssemblies());
print("processors: " + QEX.SetProcessors(2));
print("");
print(QEX.Policy.ShowPolicy());
QEX.Policy.ResetPolicy();
print("after ResetPolicy, STL save mode: " + stl.GetSaveMode() + ", flatten assemblies: " + QEX.GetFlattenAssemblies());
