// Warnings and session messages go to stderr with their prefixes; print goes to stdout.
// Host opens and closes the session; without one, the message has no session to go to.
print("with a session: " + QEX.Notify("first note"));
Host.closeSession();
print("without a session: " + QEX.Notify("second note"));
Host.openSession();
print("with a new session: " + QEX.Notify("third note"));
print("several", "values", 1, true, null, undefined, [1, [2, 3]], {});
print();
print("arguments: " + Host.args.length + " " + JSON.stringify(Host.args));
