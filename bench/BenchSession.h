#pragma once
// What the command benchmarks share: a session that holds a generated product structure, and
// the timing of a fresh command per iteration.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "TarvCore/Document.h"
#include "TarvCore/Session.h"
#include "TarvCore/SessionMgr.h"
#include "TarvQex/QEXContent.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "module/CommandFactories.h"

namespace bench {

/// A session whose document holds `productStructure` as its QEX content, for one benchmark.
class BenchSession {
 public:
  explicit BenchSession(std::unique_ptr<VizBridgeZolQex::VizProductStructure> productStructure) {
    TarvCore::Session* session = TarvCore::SessionMgr::Instance().OpenSession();
    auto content = std::make_unique<Tarv::Qex::QEXContent>();
    productStructure_ = content->SetProductStructure(std::move(productStructure));
    session->Document()->SetContent(std::move(content));
  }
  ~BenchSession() { TarvCore::SessionMgr::Instance().CloseSession(); }
  BenchSession(const BenchSession&) = delete;
  BenchSession& operator=(const BenchSession&) = delete;
  VizBridgeZolQex::VizProductStructure& ProductStructure() { return *productStructure_; }

 private:
  VizBridgeZolQex::VizProductStructure* productStructure_;
};

/// Each iteration creates a Command, runs it and destroys it with its result, on the structure
/// that `make(count)` generates for the benchmark's argument.
template <class Command, class Make>
void TimeFreshCommand(benchmark::State& state, Make&& make) {
  BenchSession session(make(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    std::shared_ptr<CommandBase> command = Tarv::Qex::CreateCommand<Command>();
    command->Run();
    benchmark::DoNotOptimize(command.get());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace bench
