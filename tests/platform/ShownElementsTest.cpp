// The session's 3D renderer answers for the elements of the document it shows: the render ID
// of an entity, the member PMI of a view or capture, the tooltip of a PMI. What is registered
// with it comes first; a renderer without a document knows only its registrations.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "TarvCore/Renderer3D.h"
#include "TarvQex/HowTo.h"
#include "ZOLVizCore/VizPMICollection.h"
#include "support/ProductStructureBuilder.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"

namespace {

using ZOLVizCore::EntityId;
using ZOLVizCore::RenderId;
using RenderIds = std::vector<RenderId>;

template <class E>
E* WithIds(E* element, std::optional<std::uint64_t> render, std::optional<std::uint64_t> entity = std::nullopt) {
  if (render) element->Set3DRenderID(RenderId(*render));
  if (entity) element->SetEntityID(EntityId(*entity));
  return element;
}

ZOLVizCore::VizPMI* AddPMI(ZOLVizCore::VizPMIContainer& container, const std::wstring& mechanicalId,
                           const std::wstring& kind, std::optional<std::uint64_t> render) {
  auto pmi = std::make_unique<ZOLVizCore::VizPMI>();
  pmi->SetMechanicalID(mechanicalId);
  pmi->SetPMIType(kind);
  return WithIds(container.AddPMI(std::move(pmi)), render);
}

template <class Collection>
Collection* AddMembers(Collection* collection, std::initializer_list<const wchar_t*> members) {
  for (const wchar_t* member : members) collection->AddMember(member);
  return collection;
}

// Visualization container 1: a mesh (entity 1, render 10), a wire with entity 2 but no render
// ID, a DW wire (entity 2, render 12). PMI container 3: PMI A (render 20), B (none), C (render
// 22), a view of A, B, C and X (render 30), a capture of C (render 31), an MRB DW mesh (entity 5,
// render 50). PMI container 4: another A (render 40) and a view of A (render 41).
std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakeShown() {
  support::ProductStructureBuilder builder;
  ZOLVizCore::VizContainer& viz = builder.VizContainer(1);
  WithIds(viz.AddMesh(std::make_unique<ZOLVizCore::VizMesh>()), 10, 1);
  WithIds(viz.AddWire(std::make_unique<ZOLVizCore::VizWire>()), std::nullopt, 2);
  WithIds(viz.AddWire(std::make_unique<ZOLVizCore::VizWire>(), true), 12, 2);
  ZOLVizCore::VizPMIContainer& pmis = builder.PMIContainer(3);
  pmis.AddPMI(nullptr);
  AddPMI(pmis, L"A", L"Datum", 20);
  AddPMI(pmis, L"B", L"", std::nullopt);
  AddPMI(pmis, L"C", L"", 22);
  WithIds(AddMembers(pmis.AddView(std::make_unique<ZOLVizCore::VizView>()), {L"A", L"B", L"C", L"X"}), 30);
  WithIds(AddMembers(pmis.AddCapture(std::make_unique<ZOLVizCore::VizCapture>()), {L"C"}), 31);
  WithIds(pmis.AddMRBDWMesh(std::make_unique<ZOLVizCore::VizMesh>()), 50, 5);
  ZOLVizCore::VizPMIContainer& other = builder.PMIContainer(4);
  AddPMI(other, L"A", L"Dimension", 40);
  WithIds(AddMembers(other.AddView(std::make_unique<ZOLVizCore::VizView>()), {L"A"}), 41);
  return builder.Build();
}

class ShownElements : public testing::Test {
 protected:
  support::ScopedPlatformState state;
  support::ScopedSession session{MakeShown()};
  TarvCore::Renderer3D& renderer = *session.Session().Get3DRenderer(TarvCore::ContentType::QEX);

  std::optional<RenderId> RenderOf(std::uint64_t entity) {
    RenderId id;
    if (!renderer.EntityToRenderId(EntityId(entity), id)) return std::nullopt;
    return id;
  }
  std::optional<RenderIds> Related(std::uint64_t render) {
    RenderIds related;
    if (!renderer.GetRelatedRenderIds(RenderId(render), related)) return std::nullopt;
    return related;
  }
};

TEST_F(ShownElements, EntitiesMapToTheFirstShownElementWithARenderId) {
  const struct {
    std::uint64_t entity;
    std::optional<RenderId> expected;
  } rows[] = {{1, RenderId(10)}, {2, RenderId(12)}, {5, RenderId(50)}, {3, std::nullopt}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.entity);
    EXPECT_EQ(RenderOf(row.entity), row.expected);
  }
  renderer.MapEntity(EntityId(1), RenderId(99));
  EXPECT_EQ(RenderOf(1), RenderId(99));
}

TEST_F(ShownElements, AViewOrCaptureRelatesItsMemberPMIOfItsOwnContainer) {
  const struct {
    std::uint64_t render;
    std::optional<RenderIds> expected;
  } rows[] = {
      {30, RenderIds{RenderId(30), RenderId(20), RenderId(22)}},  // B has no render ID, X no PMI
      {31, RenderIds{RenderId(31), RenderId(22)}},
      {41, RenderIds{RenderId(41), RenderId(40)}},  // not the A of container 3
      {20, RenderIds{RenderId(20)}},                // a PMI relates itself
      {10, RenderIds{RenderId(10)}},
      {777, RenderIds{RenderId(777)}},  // what nothing shows, alone
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.render);
    EXPECT_EQ(Related(row.render), row.expected);
  }
  renderer.SetRelatedRenderIds(RenderId(30), {});
  EXPECT_EQ(Related(30), std::nullopt);
}

TEST_F(ShownElements, APMITooltipIsItsKindAndMechanicalId) {
  const struct {
    std::uint64_t render;
    const wchar_t* expected;
  } rows[] = {{20, L"Datum A"}, {22, L"PMI C"}, {40, L"Dimension A"}, {30, L"RenderId 30"}, {10, L"RenderId 10"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.render);
    EXPECT_EQ(renderer.GetTooltip(RenderId(row.render)), row.expected);
  }
  renderer.SetTooltip(RenderId(20), L"registered");
  EXPECT_EQ(renderer.GetTooltip(RenderId(20)), L"registered");
}

TEST_F(ShownElements, TheCurrentProductStructureIsTheOneShown) {
  session.Replace(support::ProductStructureBuilder().Build());
  EXPECT_EQ(RenderOf(1), std::nullopt);
  EXPECT_EQ(Related(30), RenderIds{RenderId(30)});
  EXPECT_EQ(renderer.GetTooltip(RenderId(20)), L"RenderId 20");
}

TEST(ShownElementsWithoutDocument, ARendererWithoutDocumentKnowsOnlyItsRegistrations) {
  TarvCore::Renderer3D alone;
  RenderId id;
  EXPECT_FALSE(alone.EntityToRenderId(EntityId(1), id));
  RenderIds related;
  ASSERT_TRUE(alone.GetRelatedRenderIds(RenderId(30), related));
  EXPECT_EQ(related, RenderIds{RenderId(30)});
  EXPECT_EQ(alone.GetTooltip(RenderId(20)), L"RenderId 20");
}

// A view and a capture that list every PMI of their container, in reverse order. Deactivating,
// activating and relating them gather the members once: each takes time in proportion to the
// PMI. (A member test per PMI took seconds at this size, and did not end at a million.)
TEST(ShownElementsOfManyMembers, ActivationAndRelatedRenderIdsTakeTimeInProportion) {
  constexpr std::uint64_t kCount = 50'000;
  support::ScopedPlatformState state;
  support::ProductStructureBuilder builder;
  builder.Root(L"Part").PMI(1);
  ZOLVizCore::VizPMIContainer& pmis = builder.PMIContainer(1);
  for (std::uint64_t i = 0; i < kCount; ++i) AddPMI(pmis, L"M" + std::to_wstring(i), L"", i + 1);
  ZOLVizCore::VizView* view = WithIds(pmis.AddView(std::make_unique<ZOLVizCore::VizView>()), kCount + 1);
  ZOLVizCore::VizCapture* capture = WithIds(pmis.AddCapture(std::make_unique<ZOLVizCore::VizCapture>()), kCount + 2);
  for (std::uint64_t i = kCount; i-- > 0;) {
    view->AddMember(L"M" + std::to_wstring(i));
    capture->AddMember(L"M" + std::to_wstring(i));
  }
  support::ScopedSession session(builder.Build());
  TarvCore::Renderer3D& renderer = *session.Session().Get3DRenderer(TarvCore::ContentType::QEX);
  const auto shownCount = [&pmis] {
    std::uint64_t shown = 0;
    for (const ZOLVizCore::VizPMI* pmi : pmis.GetVizPMIs()) {
      bool hidden = false;
      if (!(pmi->GetHidden(hidden) && hidden)) ++shown;
    }
    return shown;
  };

  const struct {
    const char* what;
    std::function<bool()> run;
    std::uint64_t shownAfter;
  } steps[] = {
      {"deactivate the view",
       [&] { return Tarv::Qex::HowToActivateView(&session.Session(), session.ProductStructure(), view, false); }, 0},
      {"activate the capture",
       [&] { return Tarv::Qex::HowToActivateCapture(&session.Session(), session.ProductStructure(), capture, true); },
       kCount},
      {"relate the view",
       [&] {
         RenderIds related;
         return renderer.GetRelatedRenderIds(RenderId(kCount + 1), related) && related.size() == kCount + 1 &&
                related.front() == RenderId(kCount + 1) && related.back() == RenderId(kCount);
       },
       kCount},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(step.run());
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 2000);
    EXPECT_EQ(shownCount(), step.shownAfter);
  }
}

}  // namespace
