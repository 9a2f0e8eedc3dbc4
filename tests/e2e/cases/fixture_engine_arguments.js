// Arguments enter the engine as engine text: a byte that is no UTF-8 is read as Latin-1, so
// that none becomes one of the engine's hidden keys; UTF-8 beyond the first plane becomes a
// surrogate pair. (Raw bytes in arguments exist only where arguments are bytes.)
function codes(text) {
  var out = [];
  for (var i = 0; i < text.length; ++i) out.push(text.charCodeAt(i).toString(16));
  return out.join(" ");
}
Host.args.forEach(function (arg, i) { print("argument " + i + ": " + arg.length + " units: " + codes(arg)); });
var hiddenLike = Host.args[0];
var probe = {};
probe[hiddenLike] = 1;
print("the first argument is an ordinary key: " + Object.keys(probe).length);
