// "GetVizGeometry", "GetVizPMIList", "GetVizDataStatistics" and "GetVizDataReport" over generated
// structures of 10k, 100k, 300k and 1M elements: one visualization container of that many meshes
// (one face of one triangle each) and one PMI container of that many PMI. A plain loop that
// lists the same geometry as bare pointer pairs, paying nothing for holders, is the yardstick
// for the listings. Each iteration creates
// the command, runs it and destroys it with its result. Listing and counting are expected to
// grow linearly (the reported complexity).
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "BenchSession.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/RootCommandFamilies.h"

namespace {

using VizBridgeZolQex::VizProductStructure;

// One visualization container of `count` meshes of one triangle, one PMI container of `count` PMI.
std::unique_ptr<VizProductStructure> MakeElements(std::size_t count) {
  auto productStructure = std::make_unique<VizProductStructure>();
  ZOLVizCore::VizContainer* viz = productStructure->AddVizContainer(1, std::make_unique<ZOLVizCore::VizContainer>(1));
  ZOLVizCore::VizPMIContainer* pmis =
      productStructure->AddVizPMIContainer(1, std::make_unique<ZOLVizCore::VizPMIContainer>(1));
  for (std::size_t i = 0; i < count; ++i) {
    auto face = std::make_unique<ZOLVizCore::VizFace>();
    face->AddPolygon(std::make_unique<ZOLVizCore::VizPolygon>(ZOLVizCore::TRIANGLE_LIST, std::vector<int>{0, 1, 2}));
    viz->AddMesh(std::make_unique<ZOLVizCore::VizMesh>())->AddFace(std::move(face));
    pmis->AddPMI(std::make_unique<ZOLVizCore::VizPMI>());
  }
  return productStructure;
}

template <class Command>
void RunCommand(benchmark::State& state) {
  bench::TimeFreshCommand<Command>(state, MakeElements);
}

// The straightforward listing of every container's six geometry lists, told nothing in advance,
// as (element, container) pointer pairs.
void BM_PlainGeometryListing(benchmark::State& state) {
  bench::BenchSession session(MakeElements(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    std::vector<std::pair<ZOLVizCore::VizElement*, ZOLVizCore::AVizContainer*>> holders;
    for (const auto& keyed : session.ProductStructure().GetAllVizContainers()) {
      ZOLVizCore::VizContainer* c = keyed.second;
      for (const auto* list : {&c->GetMeshes(), &c->GetDWMeshes()})
        for (ZOLVizCore::VizMesh* mesh : *list) holders.emplace_back(mesh, c);
      for (const auto* list : {&c->GetWires(), &c->GetDWWires()})
        for (ZOLVizCore::VizWire* wire : *list) holders.emplace_back(wire, c);
      for (const auto* list : {&c->GetPointSets(), &c->GetDWPointSets()})
        for (ZOLVizCore::VizPointSet* points : *list) holders.emplace_back(points, c);
    }
    benchmark::DoNotOptimize(holders.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10'000)
      ->Arg(100'000)
      ->Arg(300'000)
      ->Arg(1'000'000)
      ->Unit(benchmark::kMillisecond)
      ->Complexity(benchmark::oN);
}

BENCHMARK(RunCommand<Tarv::Qex::GetVizGeometry>)->Name("BM_GetVizGeometry")->Apply(Sizes);
BENCHMARK(BM_PlainGeometryListing)->Apply(Sizes);
BENCHMARK(RunCommand<Tarv::Qex::GetVizPMIList>)->Name("BM_GetVizPMIList")->Apply(Sizes);
BENCHMARK(RunCommand<Tarv::Qex::GetVisualizationStatistics>)->Name("BM_GetVizDataStatistics")->Apply(Sizes);
BENCHMARK(RunCommand<Tarv::Qex::GetVisualizationReport>)->Name("BM_GetVizDataReport")->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
