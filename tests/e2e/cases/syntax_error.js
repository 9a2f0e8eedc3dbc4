// A syntax error stops the script before it runs, reported with the line it is on.
print("never printed");
var complete = 1;
var incomplete = ;
