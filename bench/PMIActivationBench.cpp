// "ActivateCaptureOrView" and "HighlightPMI" on generated structures of 10k, 100k and 1M PMI:
// one PMI container of that many PMI and one view that lists every one of them. Activation
// shows or hides the view's member PMI; highlighting the first PMI, which the view draws, asks
// for the render IDs related to the view, its member PMI. Both look up every PMI among the
// view's members; the yardstick does that alone, in a std::unordered_set of the members. Each
// iteration creates the command, runs it and destroys it; the activation switches the view on
// and off in turn. Both are expected to grow linearly (the reported complexity).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "BenchSession.h"
#include "ZOLVizCore/VizPMICollection.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/ActivateCaptureOrView.h"
#include "commands/document/HighlightPMI.h"

namespace {

using VizBridgeZolQex::VizProductStructure;

// The entity that the first PMI and the view share: the view's render ID stands for the PMI.
constexpr std::uint64_t kShared = 1;

// `count` PMI "M0", "M1", ... and a view that lists them all, last first. The PMI carry no
// render IDs of their own, so that a highlight adds one render ID to the session, not `count`.
std::unique_ptr<VizProductStructure> MakeViewOfAll(std::size_t count) {
  auto productStructure = std::make_unique<VizProductStructure>();
  ZOLVizCore::VizPMIContainer* pmis =
      productStructure->AddVizPMIContainer(1, std::make_unique<ZOLVizCore::VizPMIContainer>(1));
  for (std::size_t i = 0; i < count; ++i)
    pmis->AddPMI(std::make_unique<ZOLVizCore::VizPMI>())->SetMechanicalID(L"M" + std::to_wstring(i));
  pmis->GetVizPMIs().front()->SetEntityID(ZOLVizCore::EntityId(kShared));
  ZOLVizCore::VizView* view = pmis->AddView(std::make_unique<ZOLVizCore::VizView>());
  view->SetEntityID(ZOLVizCore::EntityId(kShared));
  view->Set3DRenderID(ZOLVizCore::RenderId(kShared));
  for (std::size_t i = count; i-- > 0;) view->AddMember(L"M" + std::to_wstring(i));
  return productStructure;
}

ZOLVizCore::VizPMIContainer& Container(bench::BenchSession& session) {
  return *session.ProductStructure().GetAllVizPMIContainers().at(1);
}

void Report(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.counters["pmi"] = static_cast<double>(state.range(0));
}

void BM_ActivateCaptureOrView(benchmark::State& state) {
  bench::BenchSession session(MakeViewOfAll(static_cast<std::size_t>(state.range(0))));
  ZOLVizCore::VizPMIContainer& container = Container(session);
  const Tarv::Qex::VizElementHolder view(container.GetViews().front(), &container);
  bool on = true;
  for (auto _ : state) {
    std::shared_ptr<CommandBase> command = Tarv::Qex::CreateCommand<Tarv::Qex::ActivateCaptureOrView>();
    auto& activate = static_cast<Tarv::Qex::ActivateCaptureOrView&>(*command);
    activate.SetCaptureOrView(view);
    activate.SetOn(on);
    command->Run();
    if (activate.GetReturnValue() != (on ? L"Activated" : L"Deactivated")) state.SkipWithError("not switched");
    on = !on;
  }
  Report(state);
}

void BM_HighlightPMI(benchmark::State& state) {
  bench::BenchSession session(MakeViewOfAll(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    std::shared_ptr<CommandBase> command = Tarv::Qex::CreateCommand<Tarv::Qex::HighlightPMI>();
    auto& highlight = static_cast<Tarv::Qex::HighlightPMI&>(*command);
    highlight.SetMechID(L"M0");
    command->Run();
    if (highlight.GetReturnValue().size() != 1) state.SkipWithError("no tooltip");
  }
  Report(state);
}

// The yardstick: the straightforward set of the view's members, every PMI looked up in it.
void BM_PlainMemberPass(benchmark::State& state) {
  bench::BenchSession session(MakeViewOfAll(static_cast<std::size_t>(state.range(0))));
  const ZOLVizCore::VizPMIContainer& container = Container(session);
  const std::vector<std::wstring>& members = container.GetViews().front()->GetMemberList();
  for (auto _ : state) {
    const std::unordered_set<std::wstring_view> listed(members.begin(), members.end());
    std::size_t found = 0;
    for (const ZOLVizCore::VizPMI* pmi : container.GetVizPMIs()) found += listed.count(pmi->GetMechanicalID());
    benchmark::DoNotOptimize(found);
  }
  Report(state);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(BM_ActivateCaptureOrView)->Apply(Sizes);
BENCHMARK(BM_HighlightPMI)->Apply(Sizes);
BENCHMARK(BM_PlainMemberPass)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
