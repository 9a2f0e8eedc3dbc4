// qexhost's value conversion from random scripts: a small generator joins fragments over the
// QEX surface (walks, values kept past reloads and sessions, prototype tricks, finalizers,
// huge and sparse arrays, odd option objects, getters that change the world while a call reads
// its arguments) and random calls of every command, of QEXPickRay and of Host.setPickRay with
// random argument expressions, among them instances, elements, views and rays of current,
// replaced and closed structures, and arrays whose items close, reopen or reload as they are read.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "ScriptRuntime.h"
#include "TarvCore/SessionMgr.h"
#include "ZOLCommandsInfra/ZOLStrongModule.h"
#include "module/QexCommandsEntry.h"
#include "support/ScopedPlatformState.h"

namespace {

// Generate puts this path unescaped between single quotes in the script, so the directory in the
// macro must hold neither a single quote nor a backslash.
const char* const kExample = QEX_EXAMPLES_DIR "/pump.qexps";

// Each entry is one or more complete statements, which Generate wraps in a try block of its own.
// The entries work on shared variables, so their order in a script decides what they meet: the one
// that reads v0[v0.length - 1] throws until another has filled v0. An entry is picked by its
// index, so inserting, removing or moving one changes the script that a stored input stands for;
// the same holds for the argument table.
const char* const kFragments[] = {
    "v0 = QEX.GetInstances();",
    "v1 = QEX.GetInstanceChildren();",
    "v2 = v0[v0.length - 1];",
    "v2 = v1[0];",
    "v1 = QEX.GetInstanceChildren(v2);",
    "QEX.LoadPS(EXAMPLE);",
    "QEX.LoadPS(EXAMPLE + '\\u0000.qexps');",
    "Host.closeSession();",
    "Host.openSession();",
    "v3 = Object.create(v2);",
    "v3 = {}; v3.__proto__ = v2;",
    "v3 = Object.setPrototypeOf({}, v2);",
    "v3 = {}; Duktape.fin(v3, Duktape.fin(v2));",
    "Duktape.fin(v2)(v2);",
    "Duktape.fin(v2, function () {});",
    "v3 = null; Duktape.gc();",
    "v0 = null; v1 = null; Duktape.gc();",
    "String(v2); String(v3); v2.refid; v3.refid;",
    "v2.toString.call(v3);",
    "Object.getOwnPropertyDescriptor(Object.getPrototypeOf(v2), 'refid').get.call(v3);",
    "QEX.GetInstanceName(v3);",
    "QEX.GetInstanceChildren(v3);",
    "var a = []; a.length = 4294967295; QEX.GetInstances(a);",
    "var a = []; a.length = 4294967295; QEX.GetInstanceName(v2, a);",
    "var a = []; a[100000] = v2; QEX.GetInstanceName(a);",
    "var a = []; for (var i = 0; i < 2000; ++i) a.push(v2); QEX.GetInstanceName(a);",
    "Array.prototype[0] = v2; QEX.GetInstanceName([,]); delete Array.prototype[0];",
    "QEX.GetInstances(new Number(30));",
    "QEX.Policy.Export.STL.SetSaveMode(new Date());",
    "QEX.GetInstances(new Proxy({refid: 30}, {get: function (t, k) { v0 = v1 = null; Duktape.gc(); return t[k]; }}));",
    "QEX.GetInstances({get refid() { Host.closeSession(); Duktape.gc(); return 30; }});",
    "QEX.GetInstanceName({get r() { v2 = null; Duktape.gc(); return 1; }, g: 2, b: 3});",
    "QEX.GetInstanceName([{valueOf: function () { throw new Error('x'); }}]);",
    "QEX.GetInstanceColor(v2, {instance: v2});",
    "var o = Object.create(null); o.refid = 30; QEX.GetInstances(o);",
    "QEX.GetReferenceName('\\ud800x\\ud83d\\ude00');",
    "var a = [v2]; a.push(a); QEX.GetInstanceName(a);",
    "try { QEX.GetInstanceName(v2); } catch (e) { e.message.replace('a', 'b'); }",
    "QEX.GetInstanceID(v2).length;",
    "Object.freeze(v2); Object.freeze(v3);",
    "QEX.GetDocumentInfo().length;",
    "v4 = QEX.GetVizGeometry(10)[0];",
    "v4 = QEX.GetVizPMIList({refid: 10})[0];",
    "v4 = QEX.PickVizElement(v6);",
    "v5 = QEX.GetVizViews(10)[0];",
    "v5 = QEX.GetVizCaptures(10)[0];",
    "v2 = QEX.PickVizInstance(v6);",
    "v6 = QEXPickRay([10, -50, 34], [0, 1, 0], 0.5);",
    "v6 = new QEXPickRay([0, 0, 0], [0, 0, 0], 0);",
    "v6 = QEXPickRay(closing([10, -50, 34]), [0, 1, 0], 0.5);",
    "v6 = QEXPickRay([10, -50, 34], reloading([0, 1, 0]), 0.5);",
    "Host.setPickRay(closing([10, -50, 34]), [0, 1, 0]); QEX.PickVizInstance();",
    "Host.setPickRay([10, -50, 34], reloading([0, 1, 0])); QEX.PickVizInstance();",
    "Host.setPickRay(reloading([10, -50, 34]), closing([0, 1, 0])); QEX.PickVizElement({aperture: 0.5});",
    "Host.setPickRay(null);",
    "QEX.PickVizElement(closing([10, -50, 34]), [0, 1, 0], 0.5);",
    "QEX.PickVizInstance([10, -50, 34], reloading([0, 1, 0]), 0.5);",
    "QEX.SetVizGeometryHidden(v4, true); QEX.GetVizGeometryHidden(v4);",
    "QEX.ActivateCaptureOrView(v5, true);",
    "QEX.GetSemanticPMI(v4); QEX.HideAnnotationView(v5);",
    "QEX.GetVizGeometry({get refid() { QEX.LoadPS(EXAMPLE); Duktape.gc(); return 10; }});",
    "QEX.SetVizGeometryHidden([v4][0], {valueOf: function () { Host.closeSession(); return true; }});",
    "Object.setPrototypeOf(v4, null); QEX.Policy.Export.STL.SetSaveMode(v4);",
    "Object.setPrototypeOf(v6, Object.prototype); QEX.PickVizElement(v6);",
    "v6.__proto__ = null; String(v6); QEX.GetInstances(v6);",
    "QEX.GetInstanceNmae(v2); QEX.Policy.Export.STL.SetSaveMod(v4);",
    "var stl = QEX.Policy.Export.STL; delete stl.GetSaveMode; stl.GetSaveMode();",
    "var f = function () { QEX.GetInstanceNmae(v2); }; Object.defineProperty(f, 'name', {get: closeNow}); f();",
    "Duktape.errCreate(v2); Duktape.errCreate(); Duktape.errCreate(Object.freeze(new Error('x')));",
    "var e = new Error('x'); Duktape.errCreate(e); Duktape.errCreate(e); e.stack;",
};

// Each entry is one whole expression, pasted between commas into a call, so it must have no comma
// outside brackets. The numbers sit at the edges of conversions: 2147483648 is one more than a
// signed 32-bit integer holds, and 1.5, NaN and Infinity are no integers at all. A variable such
// as v4 is undefined until some fragment has assigned it.
const char* const kArguments[] = {
    "v0",
    "v1",
    "v2",
    "v3",
    "1",
    "-1",
    "30",
    "2147483648",
    "1.5",
    "NaN",
    "'x'",
    "'\\u00e9\\ud83d\\ude00'",
    "true",
    "null",
    "undefined",
    "[]",
    "[1, 2]",
    "[[1, 2], [3]]",
    "[v2, v2]",
    "{}",
    "{r: 1, g: 2, b: 3}",
    "new Date()",
    "new Number(2)",
    "Object.create(v2)",
    "function () {}",
    "Symbol()",
    "/x/",
    "[v0]",
    "{refid: 30}",
    "v4",
    "v5",
    "v6",
    "[v4, v5]",
    "[10, -50, 34]",
    "[0, 1, 0]",
    "[NaN, 0, 0]",
    "[0, -Infinity, 1]",
    "Infinity",
    "-0.5",
    "1e300",
    "closing([0, 1, 0])",
    "reloading([10, -50, 34])",
};

// Called like commands, with random arguments, beside the tree's commands.
const char* const kHostFunctions[] = {
    "QEXPickRay",
    "new QEXPickRay",
    "Host.setPickRay",
};

// The script's start: the variables that fragments and arguments share, arrays whose item 1
// closes the session, or opens another and loads the example, when it is read, and a getter that
// closes the session.
const char* const kPrelude = R"(var v0, v1, v2, v3, v4, v5, v6;
function changing(a, change) {
  Object.defineProperty(a, 1, {enumerable: true, get: function () { change(); Duktape.gc(); return 1; }});
  return a;
}
function closing(a) { return changing(a, function () { Host.closeSession(); }); }
function closeNow() { Host.closeSession(); Duktape.gc(); return 'closed'; }
function reloading(a) { return changing(a, function () { Host.openSession(); QEX.LoadPS(EXAMPLE); }); }
)";

// "QEX.Sub.Command" for every command of the tree, and the host's functions.
std::vector<std::string> CallablePaths(const ZOLStrongModule& root) {
  // The host functions come first, at indices 0 to 2, so the list is never empty, whatever the
  // tree holds.
  std::vector<std::string> paths(std::begin(kHostFunctions), std::end(kHostFunctions));
  std::vector<std::pair<const ZOLStrongModule*, std::string>> pending{{&root, root.GetShortName()}};
  while (!pending.empty()) {
    // Copies the pair: pop_back destroys the element, and the emplace_back calls below may move
    // the storage.
    auto [module, prefix] = pending.back();
    pending.pop_back();
    // With the prefix "QEX.Policy.Export.STL", the command SetSaveMode becomes
    // "QEX.Policy.Export.STL.SetSaveMode", text that Generate can follow directly with an opening
    // bracket.
    for (const auto& command : module->GetCommands()) paths.push_back(prefix + "." + command.scriptName);
    for (const auto& child : module->GetChildren())
      pending.emplace_back(child.get(), prefix + "." + child->GetShortName());
  }
  // The last child's subtree comes first, because the stack gives back what was pushed last. The
  // order carries no meaning, but it must be the same in every run, since Generate picks a path by
  // its index.
  return paths;
}

// The members are initialised in the order of their declaration, and the paths are read from the
// tree, so root has to stay above commands.
struct World {
  std::shared_ptr<ZOLStrongModule> root = CreateAndInitQexCommands();
  std::vector<std::string> commands = CallablePaths(*root);
};

// Built at the first call and then shared by every input, so that a run pays only for its own
// script. It is const, but the modules behind the pointer are not: the runtime gets a mutable
// reference to the tree.
const World& TheWorld() {
  static const World world;
  return world;
}

// Turns the input into a script, and depends on nothing else but the fixed tables and the command
// tree: the same bytes give the same script, so a failing input can be replayed.
std::string Generate(FuzzedDataProvider& in) {
  const World& world = TheWorld();
  std::string script = "var EXAMPLE = '" + std::string(kExample) + "';\n" + kPrelude;
  // One input byte gives the count as 1 plus the byte modulo 24, so 25 gives 2. An empty input
  // gives the minimum, 1, yet the loop does not run and the script is the prelude alone.
  const int count = in.ConsumeIntegralInRange(1, 24);
  // Once the bytes run out, the provider answers with the lowest value of each range. Without the
  // second condition the rest of the script would be filled with the same useless statement,
  // "QEXPickRay();", the first path with no arguments.
  for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
    std::string statement;
    if (in.ConsumeBool()) {
      statement = in.PickValueInArray(kFragments);
    } else {
      // The range includes its upper end, hence the minus 1; it cannot wrap, as the list holds at
      // least the host functions.
      statement = world.commands[in.ConsumeIntegralInRange<std::size_t>(0, world.commands.size() - 1)] + "(";
      const int arguments = in.ConsumeIntegralInRange(0, 3);
      // A comma goes before each argument but the first: two arguments that are both entry 0 give
      // "(v0, v0);".
      for (int k = 0; k < arguments; ++k) statement += (k ? ", " : "") + std::string(in.PickValueInArray(kArguments));
      statement += ");";
    }
    // A try block for each statement keeps one script error from skipping the statements after it.
    // Variables declared with var inside the block still belong to the whole script. The catch
    // also turns the message into a string, so that message texts are exercised too.
    script += "try { " + statement + " } catch (e) { String(e.message); }\n";
  }
  return script;
}

}  // namespace

// No result is checked: script errors are expected here, and an input fails only by crashing, by
// hanging or by a report of the tools that the fuzzer is built with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string script = Generate(in);
  // Reset before as well as after the run, so that the input alone, and not what ran earlier in
  // the process, decides what happens.
  support::ScopedPlatformState::ResetAll();
  // The script starts with an open session; its fragments may close it and open others.
  TarvCore::SessionMgr::Instance().OpenSession();
  {
    // The inner block destroys the runtime, and with it the script's values, before the reset
    // below, so that clean-up code still meets the state that the script left.
    qexhost::ScriptRuntime runtime(*TheWorld().root, {});
    runtime.RunSource(script, "fuzz.js");
  }
  support::ScopedPlatformState::ResetAll();
  return 0;
}
