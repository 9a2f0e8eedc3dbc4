var o = {};
var b = 2;
o.foo();
