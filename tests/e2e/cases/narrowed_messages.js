// Messages that quote a script's text, and names compared with an option's names, keep one byte
// per UTF-16 unit of it: a character beyond the basic plane gives two bytes, on every target
// (U+1F601 is D83D DE01, U+1F600 is D83D DE00).
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    print(label + ": error " + JSON.stringify(e.message));
  }
}
attempt("load", function () { return QEX.LoadPS("a\uD83D\uDE01b"); });
QEX.LoadPS("examples/pump.qexps");
Host.setDefaultInputDirectory("no-such-folder");
attempt("save", function () { return QEX.SaveReferenceAsPart(10, "a\uD83D\uDE01b.qexps"); });
attempt("highlight", function () { return QEX.HighlightPMI("DIM-\uD83D\uDE01"); });
var stl = QEX.Policy.Export.STL;
attempt("save mode", function () { return stl.SetSaveMode("Text" + "\uD83D\uDE00"); });
print("save mode still " + stl.GetSaveMode());
