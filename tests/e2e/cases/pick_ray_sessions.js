// Host.setPickRay and QEXPickRay read their arrays through the engine, getters included. A getter
// that closes the session, or opens another one and loads, runs before the session is looked up:
// the ray goes to the session that is current once both arrays are read.
function attempt(label, call) {
  try {
    print(label + ": " + call());
  } catch (e) {
    print(label + ": " + e.message);
  }
}
// The array `items` whose item 1 calls `change` when it is read.
function changing(items, change) {
  var item = items[1];
  Object.defineProperty(items, 1, {enumerable: true, get: function () { change(); Duktape.gc(); return item; }});
  return items;
}
function reopen() {
  Host.openSession();
  QEX.LoadPS("examples/pump.qexps");
}
function close() { Host.closeSession(); }
function picked() { return QEX.GetInstanceName(QEX.PickVizInstance({aperture: 0.5})); }

QEX.LoadPS("examples/pump.qexps");
print("== A getter that opens another session and loads");
Host.setPickRay(changing([10, -50, 34], reopen), [0, 1, 0]);
print("the new session's ray, from the point: " + picked());
Host.setPickRay([90, -50, 34], changing([0, 1, 0], reopen));
print("the new session's ray, from the direction: " + picked());
Host.setPickRay(changing([10, -50, 34], close), changing([0, 1, 0], reopen));
print("closed by the point, opened by the direction: " + picked());

print("== A getter that closes the session");
attempt("from the point", function () { return Host.setPickRay(changing([10, -50, 34], close), [0, 1, 0]); });
reopen();
attempt("from the direction", function () { return Host.setPickRay([10, -50, 34], changing([0, 1, 0], close)); });
var ray = QEXPickRay(changing([10, -50, 34], reopen), changing([0, 1, 0], close), 0.5);
print("a ray value needs no session: " + ray);
reopen();
print("and picks in the next one: " + QEX.GetInstanceName(QEX.PickVizInstance(ray)));
