// One pick into generated structures of 10k, 100k and 1M instances: "PickVizElement" and
// "PickVizInstance" (whose path search walks the structure once more) against the content's
// geometric pick alone. Every part carries the same small square, placed on a grid of its
// own; the ray falls onto the last part in pre-order, so that the path search goes all the
// way. Each iteration is one pick: the time reported is the time per pick.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TarvCore/Document.h"
#include "TarvCore/Session.h"
#include "TarvCore/SessionMgr.h"
#include "TarvQex/QEXContent.h"
#include "ZOLVizCore/Ray.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizFace.h"
#include "ZOLVizCore/VizMesh.h"
#include "ZOLVizCore/VizPolygon.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/PickVizElement.h"
#include "commands/document/PickVizInstance.h"
#include "module/CommandFactories.h"

namespace {

using Tarv::Qex::QEXPickRay;
using VizBridgeZolQex::VizProductStructure;
using VizBridgeZolQex::VizPSEntry;

constexpr double kSpacing = 20.0;         // between neighbouring parts
constexpr std::size_t kRowLength = 1000;  // parts per row of the grid

// A square of 10 x 10 in the plane z 0, as two triangles.
std::unique_ptr<ZOLVizCore::VizMesh> Square() {
  auto face = std::make_unique<ZOLVizCore::VizFace>();
  face->SetVertices({0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0});
  face->AddPolygon(
      std::make_unique<ZOLVizCore::VizPolygon>(ZOLVizCore::TRIANGLE_LIST, std::vector<int>{0, 1, 2, 0, 2, 3}));
  auto mesh = std::make_unique<ZOLVizCore::VizMesh>();
  mesh->AddFace(std::move(face));
  return mesh;
}

// `count` instances in blocks of 100 (a top-level assembly holding 9 sub-assemblies of 10
// parts), every part an instance of one reference with the square, the k-th part moved to its
// cell of the grid. `last` receives the place of the last part.
std::unique_ptr<VizProductStructure> MakeGrid(std::size_t count, ZOLVizCore::VizTransf& last) {
  auto productStructure = std::make_unique<VizProductStructure>();
  auto container = std::make_unique<ZOLVizCore::VizContainer>(1);
  container->AddMesh(Square());
  ZOLVizCore::VizContainer* square = productStructure->AddVizContainer(1, std::move(container));
  std::size_t made = 0;
  std::size_t parts = 0;
  auto entry = [&](bool part) {
    VizPSEntry* created = productStructure->CreateEntry();
    created->SetInstanceName(L"Instance" + std::to_wstring(made++));
    created->SetPart(part);
    if (!part) return created;
    ZOLVizCore::VizTransf place;
    const std::size_t column = parts % kRowLength;
    const std::size_t row = parts / kRowLength;  // whole rows: the division is meant to truncate
    place.SetTranslation(static_cast<double>(column) * kSpacing, static_cast<double>(row) * kSpacing, 0.0);
    created->SetTransformation(place);
    created->SetVizContainer(square);
    last = place;
    ++parts;
    return created;
  };
  while (made < count) {
    VizPSEntry* top = entry(false);
    productStructure->AddRoot(top);
    for (int i = 0; i < 9 && made < count; ++i) {
      VizPSEntry* assembly = entry(false);
      top->AddChild(assembly);
      for (int j = 0; j < 10 && made < count; ++j) assembly->AddChild(entry(true));
    }
  }
  return productStructure;
}

// A session whose QEX content holds the grid of `count` instances, and the ray straight down
// onto the middle of its last part.
class GridSession {
 public:
  explicit GridSession(std::size_t count) {
    ZOLVizCore::VizTransf last;
    auto content = std::make_unique<Tarv::Qex::QEXContent>();
    content->SetProductStructure(MakeGrid(count, last));
    content_ = content.get();
    session_ = TarvCore::SessionMgr::Instance().OpenSession();
    session_->Document()->SetContent(std::move(content));
    const double local[3] = {5, 5, 10};
    double point[3];
    last.TransformPoint(local, point);
    const double down[3] = {0, 0, -1};
    ray_ = QEXPickRay(point, down, 0.0);
  }
  ~GridSession() { TarvCore::SessionMgr::Instance().CloseSession(); }
  GridSession(const GridSession&) = delete;
  GridSession& operator=(const GridSession&) = delete;

  const Tarv::Qex::QEXContent& Content() const { return *content_; }
  const QEXPickRay& Ray() const { return ray_; }
  /// What the last pick selected: one entity after a hit.
  const std::vector<ZOLVizCore::EntityId>& Selection() const { return session_->GetSelection(); }

 private:
  TarvCore::Session* session_;
  Tarv::Qex::QEXContent* content_;
  QEXPickRay ray_;
};

void Report(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.counters["instances"] = static_cast<double>(state.range(0));
}

template <class Command>
void BM_Pick(benchmark::State& state) {
  GridSession session(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::shared_ptr<CommandBase> command = Tarv::Qex::CreateCommand<Command>();
    auto& pick = static_cast<Command&>(*command);
    pick.SetPickRay(session.Ray());
    command->Run();
    if (session.Selection().empty()) state.SkipWithError("the pick hit nothing");
    benchmark::DoNotOptimize(command.get());
  }
  Report(state);
}

void BM_PickVisual(benchmark::State& state) {
  GridSession session(static_cast<std::size_t>(state.range(0)));
  double point[3];
  double direction[3];
  session.Ray().GetPoint(point);
  session.Ray().GetDir(direction);
  const ZOLVizCore::Ray ray(point, direction, 0.0);
  for (auto _ : state) {
    ZOLVizCore::VizElement* element = nullptr;
    VizPSEntry* entry = nullptr;
    if (!session.Content().PickVisual(ray, element, entry)) state.SkipWithError("the pick hit nothing");
    benchmark::DoNotOptimize(entry);
  }
  Report(state);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK_TEMPLATE(BM_Pick, Tarv::Qex::PickVizElement)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Pick, Tarv::Qex::PickVizInstance)->Apply(Sizes);
BENCHMARK(BM_PickVisual)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
