// Policy options through the real module: sub-modules by short name, generic command names
// qualified by their module, texts, booleans, integers and lists both ways, and a command's
// own refusal arriving with its exact message.
var STL = QEX.Policy.Export.STL;
print("STL save mode: " + STL.GetSaveMode());
STL.SetSaveMode("Text");
print("STL save mode now: " + STL.GetSaveMode());
try {
  STL.SetSaveMode("Sideways");
} catch (e) {
  print("refused: " + JSON.stringify(e.message));
}

var versions = QEX.Policy.Export.Orlo.ListExportVersions();
print("Orlo versions: " + Array.isArray(versions) + " " + versions.length + " first " + versions[0]);
QEX.Policy.Export.Orlo.SetExportVersion(versions[2]);
print("Orlo version: " + QEX.Policy.Export.Orlo.GetExportVersion());

print("graphical mode: " + QEX.GetGraphicalMode() + " -> " + QEX.SetGraphicalMode(true) + " -> " + QEX.GetGraphicalMode());
print("processors: " + QEX.SetProcessors(2));
try {
  QEX.SetProcessors(1.5);
} catch (e) {
  print("refused: " + e.message);
}

QEX.Policy.Import.Creo.SetPaths("parts;library");
print("Creo paths: " + QEX.Policy.Import.Creo.GetPaths());
print("VorelV5 long names: " + QEX.Policy.Import.VorelV5.GetLongNames());

print(QEX.Policy.ShowPolicy());
QEX.Policy.ResetPolicy();
print("after reset: " + STL.GetSaveMode() + ", " + QEX.Policy.Import.Creo.GetPaths() + ", " +
      QEX.Policy.Export.Orlo.GetExportVersion());
