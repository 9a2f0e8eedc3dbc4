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
