// A script whose own name and folder are outside ASCII: it runs, its folder is the default
// input directory, and its errors name it as given.
print("running in " + Host.defaultInputDirectory().replace(/\\/g, "/").split("/").pop());
QEX.Fail("from a script named outside ASCII");
