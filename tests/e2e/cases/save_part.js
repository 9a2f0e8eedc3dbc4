// "SaveReferenceAsPart" through the real module: relative names in the default input
// directory (the script's folder unless set), parts loaded back, and the library's failures.
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    var message = scratch ? e.message.split(scratch).join("<scratch>") : e.message;
    print(label + ": error \"" + message.replace(/\n/g, "\\n") + "\"");
  }
}
function slashes(text) {
  return text.replace(/\\/g, "/");
}
var scratch = "";

var start = slashes(Host.defaultInputDirectory());
print("default input directory is the script's folder: " + (start.slice(-16) === "/tests/e2e/cases"));
attempt("save before loading", function () { return QEX.SaveReferenceAsPart(10, "x.qexps"); });
print("loaded: " + QEX.LoadPS("examples/pump.qexps"));

scratch = slashes(Host.tempDirectory());
Host.setDefaultInputDirectory(Host.tempDirectory());
print("default input directory set: " + (slashes(Host.defaultInputDirectory()) === scratch));
attempt("save a bolt", function () { return QEX.SaveReferenceAsPart(30, "bolt.qexps"); });
attempt("save the housing", function () { return QEX.SaveReferenceAsPart(10, "housing.qexps"); });
attempt("save an unknown reference", function () { return QEX.SaveReferenceAsPart(99, "unknown.qexps"); });
attempt("save into a missing folder", function () { return QEX.SaveReferenceAsPart(10, "missing\\part.qexps"); });
attempt("save with a text for the reference", function () { return QEX.SaveReferenceAsPart("10", "x.qexps"); });
attempt("save the rotor, an assembly", function () { return QEX.SaveReferenceAsPart(20, "rotor.qexps"); });
attempt("save without a name", function () { return QEX.SaveReferenceAsPart(10, ""); });

function show(file) {
  print("loaded " + file + ": " + QEX.LoadPS(scratch + "/" + file));
  var root = QEX.GetInstanceChildren()[0];
  var line = "  \"" + QEX.GetProductName() + "\", references " + JSON.stringify(QEX.GetReferences()) +
             ", instance " + QEX.GetInstanceName(root) + " of " + QEX.GetInstanceReferenceName(root) +
             ", part " + QEX.GetInstanceIsPart(root) + ", children " + QEX.GetInstanceChildren(root).length;
  if (QEX.GetInstanceHasColor(root)) line += ", colour " + JSON.stringify(QEX.GetInstanceColor(root));
  if (QEX.GetInstanceHasAlpha(root)) line += ", alpha " + QEX.GetInstanceAlpha(root);
  print(line);
  print("  imported: " + JSON.stringify(QEX.GetImportedReferences()));
  attempt("  B-rep", function () { return JSON.stringify(QEX.GetBREPStatistics()); });
}
show("bolt.qexps");
show("housing.qexps");

// A part saved from a part reads back the same; a save replaces a file already there.
attempt("save the part again", function () { return QEX.SaveReferenceAsPart(10, "again.qexps"); });
show("again.qexps");
print("loaded: " + QEX.LoadPS("examples/pump.qexps"));
attempt("save the sensor in the housing's place", function () { return QEX.SaveReferenceAsPart(40, "housing.qexps"); });
show("housing.qexps");
attempt("missing file", function () { return QEX.LoadPS(scratch + "/unknown.qexps"); });

// A name with a NUL: the file that the name before the NUL stands for is neither truncated nor
// replaced, and the assembly left no file.
print("loaded: " + QEX.LoadPS("examples/pump.qexps"));
attempt("save the bolt as victim.json", function () { return QEX.SaveReferenceAsPart(30, "victim.json"); });
attempt("save under a name with a NUL", function () { return QEX.SaveReferenceAsPart(10, "victim.json\u0000.qexps"); });
show("victim.json");
attempt("the assembly's file", function () { return QEX.LoadPS(scratch + "/rotor.qexps"); });
