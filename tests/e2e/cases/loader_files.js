// "LoadPS" refuses, before reading, what is no regular file or is too large; each message
// starts with the file name. Arguments: a pipe, a link to an endless device, a 300 MB file.
QEX.LoadPS("examples/pump.qexps");
Host.args.forEach(function (file, i) {
  try {
    QEX.LoadPS(file);
    print("file " + i + ": loaded");
  } catch (e) {
    print("file " + i + ": " + e.message.split(file).join("<file " + i + ">"));
  }
});
print("the example stays loaded: " + QEX.GetInstances().length);
