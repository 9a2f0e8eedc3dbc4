// An uncaught error deep in the calls: the report lists the innermost ten calls and says that
// there are more.
function down(n) {
  if (n === 0) QEX.GetInstanceName(n);
  down(n - 1);
}
down(20);
