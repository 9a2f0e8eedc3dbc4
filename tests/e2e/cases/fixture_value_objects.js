// The module's own value types as script objects: each holds its value, shows the type's
// dump as toString(), answers the type's read-only properties, and passes back unchanged.
// The fixture has no document, so the values come from undefined: a null element, a
// default instance, a default ray and empty lists.
var element = QEX.EchoVizElement(undefined);
print("element: " + typeof element + " " + element);
print("element refid " + element.refid + ", id " + element.id);
print("element property names: " + Object.keys(Object.getPrototypeOf(element)).join(","));
var again = QEX.EchoVizElement(element);
print("element back: " + again + ", a new object: " + (again !== element));
element.refid = 5;
print("refid after assignment: " + element.refid);
(function () {
  "use strict";
  try {
    element.id = 3;
  } catch (e) {
    print("strict assignment: " + e.name);
  }
})();

var instance = QEX.EchoVizInstance(null);
print("instance: " + instance + ", refid " + instance.refid);
var instances = QEX.EchoVectorOfVizInstance([instance, QEX.EchoVizInstance(instance)]);
print("instances: " + instances.length + " [" + instances.join("; ") + "]");
var elements = QEX.EchoVectorOfVizElement([element, again]);
print("elements: " + Array.isArray(elements) + " " + elements.length + " " + elements[1]);
print("one element as a list: " + QEX.EchoVectorOfVizElement(element).length);
print("undefined as a list: " + QEX.EchoVectorOfVizElement(undefined).length);

var ray = QEX.EchoQEXPickRay(undefined);
print("ray: " + ray + ", back: " + QEX.EchoQEXPickRay(ray));

function attempt(label, call) {
  try {
    print(label + ": accepted " + call());
  } catch (e) {
    print(label + ": " + e.message);
  }
}
attempt("instance for an element", function () { return QEX.EchoVizElement(instance); });
attempt("element in the instances", function () { return QEX.EchoVectorOfVizInstance([instance, element]); });
attempt("ray for an element", function () { return QEX.EchoVizElement(ray); });
attempt("number for a ray", function () { return QEX.EchoQEXPickRay(1); });
attempt("toString of another object", function () { return element.toString.call({}); });
attempt("property of another object", function () {
  return Object.getOwnPropertyDescriptor(Object.getPrototypeOf(element), "refid").get.call([]);
});

// Many short-lived values: each is freed by its finalizer when collected.
for (var i = 0; i < 2000; ++i) QEX.EchoVectorOfVizElement([element, element]);
print("done");
