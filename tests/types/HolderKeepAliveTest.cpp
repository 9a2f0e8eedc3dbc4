// Holders keep the product structure they point into alive: made from its pointers, copied,
// assigned, put together from two structures; a structure that no holder holds is freed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/Geometry.h"
#include "support/ProductStructureBuilder.h"
#include "types/VizElementHolder.h"
#include "types/VizInstanceHolder.h"

namespace {

using Tarv::Qex::VizElementHolder;
using Tarv::Qex::VizInstanceHolder;
using VizBridgeZolQex::VizProductStructure;

// A shared structure with the entry "A" (visualization container 1 with one mesh, PMI
// container 2 with one PMI).
std::shared_ptr<VizProductStructure> MakeShared(const std::wstring& name) {
  support::ProductStructureBuilder builder;
  builder.Root(name).Id(1).Viz(1).PMI(2).Up();
  builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 1, 1, 0, 7));
  builder.PMIContainer(2).AddPMI(support::TrianglePMI(L"pmi", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  // Turning the unique pointer into a shared one gives the structure a share count that holders
  // can join. The last test leaves this step out and gets holders without a share.
  return std::shared_ptr<VizProductStructure>(builder.Build());
}

VizBridgeZolQex::VizPSEntry* Entry(VizProductStructure& ps) { return ps.GetChildren().front(); }
// The key is the ID that MakeShared gave the container; at() throws if there is none.
ZOLVizCore::VizContainer* Viz(VizProductStructure& ps) { return ps.GetAllVizContainers().at(1); }
ZOLVizCore::VizPMIContainer* Pmi(VizProductStructure& ps) { return ps.GetAllVizPMIContainers().at(2); }

// A holder of either kind, type-erased so that one table serves both.
using Made = std::shared_ptr<const void>;
// The maker receives only a plain reference, so a share in the structure can come only from the
// holder it builds.
struct MakeCase {
  const char* name;
  std::function<Made(VizProductStructure&)> make;
};

// The pointer to const void still destroys a real H, because make_shared records the type it made.
// Without that, dropping the pointer would not release the holder's share.
template <class H>
Made Keep(H holder) {
  return std::make_shared<const H>(std::move(holder));
}

// The rows leave out the container, the element, the entry or the structure in turn, so a holder
// must find the structure to keep from whichever pointer it was given.
const MakeCase kMakers[] = {
    {"mesh with its container",
     [](VizProductStructure& ps) { return Keep(VizElementHolder(Viz(ps)->GetMeshes()[0], Viz(ps))); }},
    {"mesh without container",
     [](VizProductStructure& ps) { return Keep(VizElementHolder(Viz(ps)->GetMeshes()[0], nullptr)); }},
    {"face of a PMI",
     [](VizProductStructure& ps) { return Keep(VizElementHolder(Pmi(ps)->GetVizPMIs()[0]->GetFaces()[0], nullptr)); }},
    {"container alone", [](VizProductStructure& ps) { return Keep(VizElementHolder(nullptr, Pmi(ps))); }},
    {"entry as an element", [](VizProductStructure& ps) { return Keep(VizElementHolder(Entry(ps), nullptr)); }},
    {"instance with its structure", [](VizProductStructure& ps) { return Keep(VizInstanceHolder(Entry(ps), &ps)); }},
    {"instance without structure", [](VizProductStructure& ps) { return Keep(VizInstanceHolder(Entry(ps), nullptr)); }},
    {"structure without instance", [](VizProductStructure& ps) { return Keep(VizInstanceHolder(nullptr, &ps)); }},
    {"copy of an element",
     [](VizProductStructure& ps) {
       // The original dies on return, so the structure survives only if the copy has a share of
       // its own.
       const VizElementHolder original(Viz(ps)->GetMeshes()[0], Viz(ps));
       return Keep(VizElementHolder(original));
     }},
    {"assigned instance",
     [](VizProductStructure& ps) {
       VizInstanceHolder assigned;
       // The temporary is gone after this statement; assignment has to carry its share over to the
       // target, which started out empty.
       assigned = VizInstanceHolder(Entry(ps), &ps);
       return Keep(assigned);
     }},
};

TEST(HolderKeepAlive, AHolderKeepsItsStructureAliveAndTheLastOneFreesIt) {
  for (const auto& c : kMakers) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<VizProductStructure> ps = MakeShared(L"A");
    const std::weak_ptr<VizProductStructure> watch = ps;
    Made holder = c.make(*ps);
    // A second, independent holder shows that dropping the first one does not free the structure
    // early.
    Made second = c.make(*ps);
    ps.reset();
    // Fatal on failure, because the next line dereferences what lock() returns. The share that
    // lock() takes ends with that statement and does not disturb the later counts.
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(watch.lock()->GetChildren().front()->GetInstanceName(), L"A");
    holder.reset();
    EXPECT_FALSE(watch.expired());
    second.reset();
    EXPECT_TRUE(watch.expired());
  }
}

TEST(HolderKeepAlive, AHolderPutTogetherFromTwoStructuresKeepsBoth) {
  std::shared_ptr<VizProductStructure> first = MakeShared(L"A");
  std::shared_ptr<VizProductStructure> second = MakeShared(L"B");
  const std::weak_ptr<VizProductStructure> watchFirst = first;
  const std::weak_ptr<VizProductStructure> watchSecond = second;
  // Each holder mixes the structures: this one has its mesh from A and its container from B, the
  // next its entry from B and its structure from A. Each therefore needs two shares.
  auto element = std::make_unique<VizElementHolder>(Viz(*first)->GetMeshes()[0], Pmi(*second));
  auto instance = std::make_unique<VizInstanceHolder>(Entry(*second), first.get());
  first.reset();
  second.reset();
  EXPECT_FALSE(watchFirst.expired());
  EXPECT_FALSE(watchSecond.expired());
  // From here the instance holder alone keeps both structures; dropping it must free both, which
  // also shows that the element holder left no share behind.
  element.reset();
  EXPECT_FALSE(watchFirst.expired());
  EXPECT_FALSE(watchSecond.expired());
  instance.reset();
  EXPECT_TRUE(watchFirst.expired());
  EXPECT_TRUE(watchSecond.expired());
}

// The structure is found through the element, or through the container when there is no element.
// When the two disagree the element wins: the entry of B with a container of A answers B.
TEST(HolderKeepAlive, ElementHoldersTellTheirStructure) {
  std::shared_ptr<VizProductStructure> ps = MakeShared(L"A");
  std::shared_ptr<VizProductStructure> other = MakeShared(L"B");
  const struct {
    const char* name;
    VizElementHolder holder;
    const VizProductStructure* structure;
  } cases[] = {
      {"null holder", VizElementHolder(), nullptr},
      {"mesh", VizElementHolder(Viz(*ps)->GetMeshes()[0], Viz(*ps)), ps.get()},
      {"face of a mesh", VizElementHolder(Viz(*ps)->GetMeshes()[0]->GetFaces()[0], nullptr), ps.get()},
      {"container only", VizElementHolder(nullptr, Pmi(*other)), other.get()},
      {"the element decides", VizElementHolder(Entry(*other), Viz(*ps)), other.get()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.holder.GetProductStructure(), c.structure);
  }
}

// A structure owned by a unique pointer has no share to join, so keepAlive stays empty and the
// holders only point at it. Here the owner is declared before the holders and so outlives them.
TEST(HolderKeepAlive, AStructureHeldWithoutSharesIsLeftToItsOwner) {
  support::ProductStructureBuilder builder;
  builder.Root(L"Alone").Id(1);
  std::unique_ptr<VizProductStructure> unshared = builder.Build();
  const VizInstanceHolder holder(Entry(*unshared), unshared.get());
  EXPECT_FALSE(holder.keepAlive);
  const VizElementHolder element(Entry(*unshared), nullptr);
  EXPECT_FALSE(element.keepAlive);
  EXPECT_EQ(element.GetProductStructure(), unshared.get());
}

}  // namespace
