// File names outside ASCII, one in Latin-1 and one beyond the basic plane: given as script
// arguments, they reach Host.args intact and load as documents, whose own texts hold such
// characters too. The case runs under the "C" locale and a UTF-8 one with the same output.
function codes(text) {
  var list = [];
  for (var i = 0; i < text.length; ++i) list.push(text.charCodeAt(i).toString(16));
  return list.join(" ");
}

Host.args.forEach(function (name) { print("argument: " + name); });
print("units of the first name: " + codes(Host.args[0].split("/").pop()));
Host.args.forEach(function (name) {
  print("");
  print("loaded " + name + ": " + QEX.LoadPS(name));
  print(QEX.GetDocumentInfo());
  print("missing files: " + QEX.GetMissingFiles().join(", "));
  QEX.GetInstances().forEach(function (instance) {
    print("  " + QEX.GetInstanceName(instance) + " (reference \"" + QEX.GetInstanceReferenceName(instance) + "\")");
  });
});
try {
  QEX.LoadPS("tests/e2e/documents/Fehlt-\u00e4.qexps");
} catch (e) {
  print("");
  print("a missing document is refused: " + (e.message.indexOf(": cannot be opened") > 0));
}

// Parts saved under such names into the scratch folder, and loaded back from there.
print("");
Host.setDefaultInputDirectory(Host.tempDirectory());
QEX.LoadPS(Host.args[0]);
var parts = ["Antriebsrolle-\u00f6.qexps", "Antriebsrolle-\ud834\udd1e.qexps"];
parts.forEach(function (name, i) {
  print("part " + (i + 1) + " saved: " + QEX.SaveReferenceAsPart(2, name));
});
parts.forEach(function (name, i) {
  print("part " + (i + 1) + " loaded: " + QEX.LoadPS(Host.tempDirectory() + "/" + name) + ", product " +
        QEX.GetProductName());
});
