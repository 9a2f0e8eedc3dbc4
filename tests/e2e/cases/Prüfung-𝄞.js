// A script whose own name is outside ASCII: it runs, and its errors name it as given.
print("running");
QEX.Fail("from a script named outside ASCII");
