// VizInstance values own their place: an object that inherits from a value, or that was given
// a value's finalizer, holds nothing and frees nothing when it is collected; a value kept past
// a reload or the session's end still reads its own (replaced) structure and is refused by the
// instance commands, never mistaken for an instance of the structure loaded after it.
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    print(label + ": error \"" + e.message + "\"");
  }
}

QEX.LoadPS("examples/pump.qexps");
var rotor = QEX.GetInstanceChildren(QEX.GetInstanceChildren()[0])[1];
print("rotor: " + QEX.GetInstanceName(rotor) + ", refid " + rotor.refid);

// Objects that reach the value only through their prototype, or that carry its finalizer.
var heirs = [Object.create(rotor), Object.setPrototypeOf({}, rotor)];
var viaProto = {};
viaProto.__proto__ = rotor;
heirs.push(viaProto);
var carrier = {};
Duktape.fin(carrier, Duktape.fin(rotor));
heirs.push(carrier);
heirs.forEach(function (heir, i) {
  attempt("heir " + i + " toString", function () { return heir.toString(); });
  attempt("heir " + i + " refid", function () { return heir.refid; });
  attempt("heir " + i + " as an instance", function () { return QEX.GetInstanceName(heir); });
});
attempt("replacing the finalizer", function () { Duktape.fin(rotor, function () {}); return "replaced"; });
heirs = viaProto = carrier = null;
Duktape.gc();
Duktape.gc();
print("after the heirs were collected: " + QEX.GetInstanceName(rotor) + ", children " +
      QEX.GetInstanceChildren(rotor).length);

// Values kept past a reload and past the session.
var children = QEX.GetInstanceChildren(rotor);
QEX.LoadPS("examples/pump.qexps");
attempt("children of the replaced structure", function () { return QEX.GetInstanceChildren(rotor).length; });
attempt("name of the replaced structure", function () { return QEX.GetInstanceName(children[0]); });
Host.closeSession();
print("after the session closed: " + rotor.refid + ", " + String(rotor).split(",")[0] + ", " + children.length +
      " children, first " + String(children[0]).split(",")[0]);
Host.openSession();
attempt("in a new session", function () { return QEX.GetInstanceChildren(rotor).length; });
for (var i = 0; i < 20; ++i) QEX.LoadPS("examples/pump.qexps");
attempt("after twenty loads", function () { return QEX.GetInstanceChildren(rotor).length; });
attempt("instance ID still its own", function () { return String(rotor).split(", ID = ")[1].split(",")[0]; });
print("current: " + QEX.GetInstanceChildren(QEX.GetInstanceChildren()[0]).map(function (c) { return QEX.GetInstanceName(c); }).join(","));

// A value whose own prototype the script changes holds nothing from then on, even set back.
var housing = QEX.GetInstanceChildren(QEX.GetInstanceChildren()[0])[0];
var prototype = Object.getPrototypeOf(housing);
Object.setPrototypeOf(housing, {});
Object.setPrototypeOf(housing, prototype);
attempt("a value whose prototype was set away and back", function () { return housing.toString(); });
attempt("the same as an instance", function () { return QEX.GetInstanceName(housing); });

// The value's finalizer called by the script empties the value; nothing is freed twice.
var fin = Duktape.fin(rotor);
fin(rotor);
fin(rotor);
attempt("an emptied value", function () { return rotor.toString(); });
attempt("an emptied value as an instance", function () { return QEX.GetInstanceName(rotor); });

// An object that was a value is never options nor a colour, whatever prototype it is given: a
// call that takes it refuses it instead of running with defaults.
QEX.Policy.Export.STL.SetSaveMode("BinaryLE");
[["null", function (v) { Object.setPrototypeOf(v, null); }],
 ["Object.prototype, with r, g and b", function (v) { v.__proto__ = Object.prototype; v.r = 1; v.g = 2; v.b = 3; }]
].forEach(function (change) {
  var instance = QEX.GetInstances()[0];
  var ray = QEXPickRay([10, -50, 34], [0, 1, 0], 0.5);
  change[1](instance);
  change[1](ray);
  var label = "a value whose prototype became " + change[0];
  attempt(label + ", as the save mode", function () { return QEX.Policy.Export.STL.SetSaveMode(instance); });
  attempt(label + ", as the reference ID", function () { return QEX.GetInstances(instance).length; });
  attempt(label + ", before another argument", function () { return QEX.SetInstanceHidden(instance, true); });
  attempt(label + ", as the pick ray", function () { return QEX.PickVizElement(ray); });
});
print("the save mode kept: " + QEX.Policy.Export.STL.GetSaveMode());
