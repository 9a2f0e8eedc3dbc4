// One full call of "GetInstanceName" through the generic call path (create, fill, run, read
// "returnValue") against the bare library call it wraps.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HeapCounter.h"
#include "TarvCore/Document.h"
#include "TarvCore/Session.h"
#include "TarvCore/SessionMgr.h"
#include "TarvQex/QEXContent.h"
#include "ZOLCommandsInfra/CommandInvoker.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "module/QexCommandsEntry.h"
#include "types/VizInstanceType.h"

namespace {

using VizBridgeZolQex::VizProductStructure;
using VizBridgeZolQex::VizPSEntry;

// A session holding one product structure with one instance.
class OneInstanceSession {
 public:
  // The entry is named and made a root while the structure is still held here. Moving the
  // unique_ptr into the content hands over ownership without relocating the object, so the raw
  // pointers kept here stay usable for as long as the content keeps the structure.
  OneInstanceSession() {
    auto productStructure = std::make_unique<VizProductStructure>();
    entry_ = productStructure->CreateEntry();
    entry_->SetInstanceName(L"Bracket");
    productStructure->AddRoot(entry_);
    auto content = std::make_unique<Tarv::Qex::QEXContent>();
    productStructure_ = content->SetProductStructure(std::move(productStructure));
    TarvCore::SessionMgr::Instance().OpenSession()->Document()->SetContent(std::move(content));
  }
  ~OneInstanceSession() { TarvCore::SessionMgr::Instance().CloseSession(); }
  OneInstanceSession(const OneInstanceSession&) = delete;
  OneInstanceSession& operator=(const OneInstanceSession&) = delete;

  // The path runs from the root down to the instance. The entry is itself a root, so its path is
  // one name, {L"Bracket"}.
  Tarv::Qex::VizInstanceHolder Holder() const {
    Tarv::Qex::VizInstanceHolder holder(entry_, productStructure_);
    holder.path = {entry_->GetInstanceName()};
    return holder;
  }
  const VizPSEntry& Entry() const { return *entry_; }

 private:
  // Both pointers are borrowed: the structure was handed to the session's content, so nothing is
  // deleted here.
  VizProductStructure* productStructure_;
  VizPSEntry* entry_;
};

void BM_GetInstanceNameCall(benchmark::State& state) {
  OneInstanceSession session;
  std::shared_ptr<ZOLStrongModule> root = CreateAndInitQexCommands();
  // Looked up once, before the loop, so that finding the module and the command is not part of the
  // timed call.
  const ZOLStrongModule::CommandInfo& command =
      CommandInvoker::FindCommand(CommandInvoker::FindModule(*root, "QEX"), "GetInstanceName");
  // Built once and reused by each iteration, which keeps the making of the holder and its path out
  // of the timing.
  const CommandCall call{{Tarv::Qex::VizInstanceType::CreateWeakValue(session.Holder())}, {}};
  for (auto _ : state) {
    std::shared_ptr<WeakValue> result = CommandInvoker::Invoke(command, call);
    benchmark::DoNotOptimize(result.get());
  }
  // Counting starts after the timed loop and spans a single extra call, so the figure is
  // allocations per call and needs no division by the iterations.
  QexBench::HeapCounter counter;
  CommandInvoker::Invoke(command, call);
  state.counters["allocations"] = static_cast<double>(counter.Read().allocations);
}

void BM_GetInstanceNameBare(benchmark::State& state) {
  OneInstanceSession session;
  for (auto _ : state) {
    // Each iteration constructs and destroys its own string, so that cost is part of the baseline.
    std::wstring name = session.Entry().GetInstanceName();
    benchmark::DoNotOptimize(name.data());
  }
}

BENCHMARK(BM_GetInstanceNameCall);
BENCHMARK(BM_GetInstanceNameBare);

}  // namespace

BENCHMARK_MAIN();
