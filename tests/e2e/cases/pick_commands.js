// The pick commands on the example pump in their three forms, the pick ray values that a
// script makes, the session's interactive ray, and what each refuses.
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    print(label + ": " + e.message);
  }
}
function names(instance) {
  return instance.toString().indexOf("Instance = NULL") >= 0 ? "(none)" : QEX.GetInstanceID(instance);
}

print("== Pick ray values");
var ray = QEXPickRay([10, -50, 34], [0, 1, 0], 0.5);
print("ray: " + ray + ", by new: " + new QEXPickRay([0, 0, 0], [1, 0, 0], 2));
print("extra numbers ignored: " + QEXPickRay([1, 2, 3, 4], [0, 0, 1, 5], 0.25));
print("zero direction carried: " + QEXPickRay([0, 0, 0], [0, 0, 0], 0));
attempt("no arguments", function () { return QEXPickRay(); });
attempt("point not an array", function () { return QEXPickRay(1, [0, 0, 1], 0); });
attempt("short direction", function () { return QEXPickRay([0, 0, 0], [0, 1], 0); });
attempt("text in the point", function () { return QEXPickRay([0, "y", 0], [0, 0, 1], 0); });
attempt("aperture not a number", function () { return QEXPickRay([0, 0, 0], [0, 0, 1], "wide"); });
// Numbers that are not finite would make a ray that hits everything ahead of it.
[["NaN aperture", function () { return QEXPickRay([0, 0, 0], [0, 0, 1], NaN); }],
 ["infinite aperture", function () { return QEXPickRay([0, 0, 0], [0, 0, 1], -Infinity); }],
 ["NaN in the point", function () { return QEXPickRay([0, NaN, 0], [0, 0, 1], 0); }],
 ["infinity in the direction", function () { return QEXPickRay([0, 0, 0], [0, 0, Infinity], 0); }],
 ["setPickRay, infinity in the point", function () { return Host.setPickRay([-Infinity, 0, 0], [0, 0, 1]); }],
 ["setPickRay, NaN in the direction", function () { return Host.setPickRay([0, 0, 0], [0, NaN, 1]); }]
].forEach(function (c) { attempt(c[0], c[1]); });

print("== Before a document is loaded");
attempt("element", function () { return QEX.PickVizElement(ray); });
attempt("instance by point", function () { return QEX.PickVizInstance([10, -50, 34], [0, 1, 0], 0.5); });

QEX.LoadPS("examples/pump.qexps");

print("== A ray along the first bolt's thread");
print("element: " + QEX.PickVizElement(ray));
print("instance: " + names(QEX.PickVizInstance(ray)));
print("by point, direction and aperture: " + names(QEX.PickVizInstance([10, -50, 34], [0, 1, 0], 0.5)));
print("extra numbers ignored: " + names(QEX.PickVizInstance([10, -50, 34, 1], [0, 1, 0, 1], 0.5)));
print("integers for the numbers: " + names(QEX.PickVizInstance([10, -50, 34], [0, 1, 0], 1)));
print("onto the impeller, three levels down: " + names(QEX.PickVizInstance([55, -50, 31], [0, 105, -1], 0)));
print("onto the housing's note: " + QEX.PickVizElement([50, -11, 20], [0, 0, -1], 0));
print("beside the thread, a negative aperture: " + names(QEX.PickVizInstance(QEXPickRay([10.3, -50, 34], [0, 1, 0], -0.5))));

print("== A ray that hits nothing");
print("element: " + QEX.PickVizElement([500, 500, 500], [0, 0, 1], 0));
print("instance: " + QEX.PickVizInstance([500, 500, 500], [0, 0, 1], 0));
print("a zero direction of a ray value: " + QEX.PickVizElement(QEXPickRay([0, 0, 0], [0, 0, 0], 0)));

print("== The session's ray");
print("without one, the default ray: " + QEX.PickVizElement());
// 0.3 beside the first bolt's thread: within the command's aperture only.
Host.setPickRay([10.3, -50, 34], [0, 1, 0]);
print("beside the thread, aperture 0: " + names(QEX.PickVizInstance()));
print("beside the thread, aperture 0.5: " + names(QEX.PickVizInstance({aperture: 0.5})));
print("a ray by name is replaced: " + names(QEX.PickVizInstance({pickRay: QEXPickRay([0, 0, 0], [1, 0, 0], 0), aperture: 0.5})));
Host.setPickRay(null);
print("taken away, a ray by name: " + names(QEX.PickVizInstance({pickRay: ray})));

print("== Refusals");
attempt("two numbers for the point", function () { return QEX.PickVizElement([1, 2], [0, 0, 1], 0); });
attempt("one number for the direction", function () { return QEX.PickVizInstance([1, 2, 3], 1, 0); });
attempt("zero direction", function () { return QEX.PickVizElement([1, 2, 3], [0, 0, 0], 0); });
Host.setPickRay([1, 2, 3], [0, 0, 0]);
attempt("zero direction of the session's ray", function () { return QEX.PickVizInstance(); });
attempt("a text for the ray", function () { return QEX.PickVizElement("ray"); });
attempt("two arguments", function () { return QEX.PickVizElement([1, 2, 3], [0, 0, 1]); });
attempt("setPickRay without arguments", function () { return Host.setPickRay(); });
attempt("setPickRay with a short point", function () { return Host.setPickRay([1], [0, 0, 1]); });
Host.closeSession();
attempt("pick without a session", function () { return QEX.PickVizElement(ray); });
attempt("setPickRay without a session", function () { return Host.setPickRay(null); });
