// Where errors point. A command's error carries the calling script's file and line, and its
// stack names the command and the script's functions, never a source file of the host; an
// uncaught error is reported as "error: FILE:LINE: message".
function inner() {
  return QEX.Fail("from inside a function");
}
try {
  inner();
} catch (e) {
  print("file and line: " + e.fileName + ":" + e.lineNumber);
  print(e.stack);
}
try {
  [1].forEach(function () { QEX.Fail("from a callback"); });
} catch (e) {
  print("from a callback: " + e.fileName + ":" + e.lineNumber);
}
try {
  undefinedName;
} catch (e) {
  print("the engine's own error: " + e.name + " at " + e.fileName + ":" + e.lineNumber);
}
function uncaught() {
  QEX.Fail("uncaught, from line 24");
}
uncaught();
