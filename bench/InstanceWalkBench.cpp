// "GetInstances" and "GetInstanceChildren" against a plain depth-first walk that builds the
// same holders and paths, over generated structures of 10k, 100k and 1M instances: all
// instances of a forest for "GetInstances", the children of one wide assembly for
// "GetInstanceChildren". Each iteration creates the command, runs it and destroys it with its
// result, as the plain loops build and destroy theirs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchSession.h"
#include "GeneratedStructures.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/GetInstanceChildren.h"
#include "commands/document/GetInstances.h"

namespace {

using bench::BenchSession;
using QexBench::MakeForest;
using QexBench::MakeWideAssembly;
using Tarv::Qex::VizInstanceHolder;
using VizBridgeZolQex::VizProductStructure;
using VizBridgeZolQex::VizPSEntry;

// The straightforward walk: a stack of (entry, depth), children pushed in reverse so that they
// come off in order, one path cut back to the depth, a copy per holder. It is told the number
// of instances, so that its list never grows.
void PlainWalk(const std::vector<VizPSEntry*>& roots, std::size_t count, std::vector<VizInstanceHolder>& out) {
  out.reserve(count);
  std::vector<std::pair<VizPSEntry*, std::size_t>> stack;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.emplace_back(*it, 0);
  std::vector<std::wstring> path;
  while (!stack.empty()) {
    const auto [entry, depth] = stack.back();
    stack.pop_back();
    if (!entry) continue;
    path.resize(depth);
    path.push_back(entry->GetInstanceName());
    out.emplace_back(entry, entry->GetProductStructure()).path = path;
    if (entry->IsPart()) continue;
    const std::vector<VizPSEntry*>& children = entry->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.emplace_back(*it, depth + 1);
  }
}

void BM_GetInstances(benchmark::State& state) { bench::TimeFreshCommand<Tarv::Qex::GetInstances>(state, MakeForest); }

void BM_PlainWalkAll(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  BenchSession session(MakeForest(count));
  for (auto _ : state) {
    std::vector<VizInstanceHolder> holders;
    PlainWalk(session.ProductStructure().GetChildren(), count, holders);
    benchmark::DoNotOptimize(holders.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

VizInstanceHolder TopLevelHolder(VizProductStructure& productStructure) {
  VizPSEntry* root = productStructure.GetChildren().front();
  VizInstanceHolder holder(root, &productStructure);
  holder.path = {root->GetInstanceName()};
  return holder;
}

void BM_GetInstanceChildren(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  BenchSession session(MakeWideAssembly(count));
  const VizInstanceHolder parent = TopLevelHolder(session.ProductStructure());
  for (auto _ : state) {
    std::shared_ptr<CommandBase> command = Tarv::Qex::CreateCommand<Tarv::Qex::GetInstanceChildren>();
    static_cast<Tarv::Qex::GetInstanceChildren&>(*command).SetInstance(parent);
    command->Run();
    benchmark::DoNotOptimize(command.get());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainChildren(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  BenchSession session(MakeWideAssembly(count));
  const VizInstanceHolder parent = TopLevelHolder(session.ProductStructure());
  for (auto _ : state) {
    std::vector<VizInstanceHolder> holders;
    holders.reserve(parent.entry->GetChildren().size());
    for (VizPSEntry* child : parent.entry->GetChildren()) {
      if (!child) continue;
      std::vector<std::wstring>& path = holders.emplace_back(child, child->GetProductStructure()).path;
      path = parent.path;
      path.push_back(child->GetInstanceName());
    }
    benchmark::DoNotOptimize(holders.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(BM_GetInstances)->Apply(Sizes);
BENCHMARK(BM_PlainWalkAll)->Apply(Sizes);
BENCHMARK(BM_GetInstanceChildren)->Apply(Sizes);
BENCHMARK(BM_PlainChildren)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
