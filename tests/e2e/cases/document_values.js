// Document commands through the real module: VizInstance values from walks and back into
// queries, lists of them, integers, texts, booleans, colours and matrices, positional and
// named optional arguments, wrong-type arguments and the commands' own messages.
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    print(label + ": error \"" + e.message + "\"");
  }
}

attempt("query before loading", function () { return QEX.GetInstances().length; });
print("loaded: " + QEX.LoadPS("examples/pump.qexps"));

var bolts = QEX.GetInstances({refid: 30});
print("bolts by name: " + bolts.length + ", positional: " + QEX.GetInstances(30).length +
      ", all: " + QEX.GetInstances().length);
var bolt = bolts[2];
print("bolt: " + bolt);
print("bolt refid property: " + bolt.refid + ", id: " + QEX.GetInstanceID(bolt));
print("same instance again: " + QEX.GetInstanceName(QEX.GetInstances(30)[2]));
print("hidden: " + QEX.GetInstanceIsHidden(bolt) + ", part: " + QEX.GetInstanceIsPart(bolt));

var roots = QEX.GetInstanceChildren();
print("roots without argument: " + roots.length + ", children of the root: " + QEX.GetInstanceChildren(roots[0]).length);
print("children by name: " + QEX.GetInstanceChildren({instance: roots[0]}).map(String).length);
var housing = QEX.GetInstanceChildren(roots[0])[0];
print("colour: " + JSON.stringify(QEX.GetInstanceColor(housing)) + ", alpha " + QEX.GetInstanceAlpha(housing));
print("transform: " + JSON.stringify(QEX.GetInstanceTransform(QEX.GetInstances(40)[0])));
print("references: " + JSON.stringify(QEX.GetReferences()) + ", name of 22: " + QEX.GetReferenceName(22) +
      ", of 99: \"" + QEX.GetReferenceName(99) + "\"");

attempt("number for an instance", function () { return QEX.GetInstanceName(5); });
attempt("text for an instance", function () { return QEX.GetInstanceName("Housing"); });
attempt("list for an instance", function () { return QEX.GetInstanceName(bolts); });
attempt("instance for a reference ID", function () { return QEX.GetReferenceName(bolt); });
attempt("fraction for a reference ID", function () { return QEX.GetInstances({refid: 30.5}).length; });
attempt("no instance", function () { return QEX.GetInstanceName(); });
attempt("undefined instance", function () { return QEX.GetInstanceName(undefined); });
attempt("root colour", function () { return QEX.GetInstanceColor(roots[0]); });

// A second load makes a new product structure; instances of the first one are refused.
QEX.LoadPS("examples/pump.qexps");
attempt("instance of the earlier load", function () { return QEX.GetInstanceName(bolt); });
print("instance of the new load: " + QEX.GetInstanceName(QEX.GetInstances(30)[2]));
attempt("missing document", function () { return QEX.LoadPS("examples/no-such-file.qexps"); });
