// Script calls as qexhost runs them: the module's library loaded by file name, its tree bound
// to the script engine, the calls made by a script. Beside the command calls, their floor: a
// native function of the same engine that does nothing, registered for this benchmark only and
// called the same way.
//
// Each iteration runs one loop of kCallsPerRun calls (the runs of the calls) or one walk of a
// generated structure of 10k, 100k or 1M instances by "GetInstances", its list dropped before
// the iteration ends (the runs of the walk). The times are per loop and per walk; the report
// divides them by the calls and the instances.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSession.h"
#include "GeneratedStructures.h"
#include "HeapCounter.h"
#include "ModuleLibrary.h"
#include "ScriptRuntime.h"
#include "TimedPair.h"

namespace {

constexpr int kCallsPerRun = 10'000;

duk_ret_t EmptyNative(duk_context*) { return 0; }

// The loops, defined once; each iteration only calls one. The walk refuses a list of the wrong
// length, so that a walk that does less fails instead of measuring less.
const char* const kLoops = R"(
var instance = QEX.GetInstanceChildren()[0];
function emptyCalls(n) { for (var i = 0; i < n; ++i) EmptyNative(instance); }
function nameCalls(n) { for (var i = 0; i < n; ++i) QEX.GetInstanceName(instance); }
function saveModeCalls(n) { for (var i = 0; i < n; ++i) QEX.Policy.Export.STL.GetSaveMode(); }
function walk(n) {
  var all = QEX.GetInstances();
  if (all.length !== n) throw new Error("GetInstances gave " + all.length + " instances, not " + n);
}
)";

/// The module's library, its tree, a session holding a generated structure and a script runtime
/// with the loops defined, made in the order that qexhost makes them and gone in reverse.
class ScriptWorld {
 public:
  explicit ScriptWorld(std::size_t instances)
      : library_(qexhost::ModuleLibrary::DefaultPath()),
        root_(library_.CreateRoot()),
        session_(QexBench::MakeForest(instances)),
        runtime_(*root_, {}) {
    runtime_.DefineGlobalFunction("EmptyNative", &EmptyNative, DUK_VARARGS);
    ok_ = runtime_.RunSource(kLoops, "loops.js") == 0;
  }

  /// Runs `call` (a script expression); false when it raised an error (written to stderr).
  bool Run(const std::string& call) { return ok_ && runtime_.RunSource(call, "bench.js") == 0; }

 private:
  qexhost::ModuleLibrary library_;
  std::shared_ptr<ZOLStrongModule> root_;
  bench::BenchSession session_;
  qexhost::ScriptRuntime runtime_;
  bool ok_ = false;
};

// The forest of the call loops: the instance they pass is its first top-level assembly.
constexpr std::size_t kCallForest = 100;

void TimeLoop(benchmark::State& state, const char* function) {
  ScriptWorld world(kCallForest);
  const std::string call = std::string(function) + "(" + std::to_string(kCallsPerRun) + ")";
  for (auto _ : state) {
    if (!world.Run(call)) {
      state.SkipWithError("the script failed");
      return;
    }
  }
  // What the C++ side takes from the heap per call (the engine's own heap is not counted).
  QexBench::HeapCounter counter;
  world.Run(call);
  state.counters["allocations_per_call"] = static_cast<double>(counter.Read().allocations) / kCallsPerRun;
  state.counters["calls"] = kCallsPerRun;
}

// A command's loop beside the floor's loop (TimedPair.h). Reports nanoseconds per call of each,
// and their ratio.
void TimePair(benchmark::State& state, const char* function) {
  ScriptWorld world(kCallForest);
  const std::string suffix = "(" + std::to_string(kCallsPerRun) + ")";
  const std::string floorCall = "emptyCalls" + suffix;
  const std::string call = std::string(function) + suffix;
  QexBench::TimePair(
      state, [&] { return world.Run(floorCall); }, [&] { return world.Run(call); }, kCallsPerRun,
      {"floor_ns", "call_ns"}, "the script failed");
}

void ScriptEmptyNative(benchmark::State& state) { TimeLoop(state, "emptyCalls"); }
void ScriptPairGetInstanceName(benchmark::State& state) { TimePair(state, "nameCalls"); }
void ScriptPairGetSaveMode(benchmark::State& state) { TimePair(state, "saveModeCalls"); }
void ScriptGetInstanceName(benchmark::State& state) { TimeLoop(state, "nameCalls"); }
void ScriptGetSaveMode(benchmark::State& state) { TimeLoop(state, "saveModeCalls"); }

void ScriptGetInstances(benchmark::State& state) {
  const auto instances = static_cast<std::size_t>(state.range(0));
  ScriptWorld world(instances);
  const std::string call = "walk(" + std::to_string(instances) + ")";
  for (auto _ : state) {
    if (!world.Run(call)) {
      state.SkipWithError("the script failed");
      return;
    }
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(ScriptEmptyNative)->Unit(benchmark::kMillisecond);
BENCHMARK(ScriptGetInstanceName)->Unit(benchmark::kMillisecond);
BENCHMARK(ScriptGetSaveMode)->Unit(benchmark::kMillisecond);
BENCHMARK(ScriptPairGetInstanceName)->Unit(benchmark::kMillisecond);
BENCHMARK(ScriptPairGetSaveMode)->Unit(benchmark::kMillisecond);
BENCHMARK(ScriptGetInstances)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
