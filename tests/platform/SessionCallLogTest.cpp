#include <gtest/gtest.h>

#include "TarvCore/Renderer.h"
#include "TarvCore/Renderer3D.h"
#include "TarvCore/SessionMgr.h"
#include "TarvCore/View3D.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"

namespace {

using Entries = std::vector<std::string>;
using ZOLVizCore::EntityId;
using ZOLVizCore::RenderId;

class SessionCallLogTest : public testing::Test {
 protected:
  support::ScopedPlatformState state;
  support::ScopedSession session;
  TarvCore::Session& s = session.Session();

  TarvCore::View3D& View() { return dynamic_cast<TarvCore::View3D&>(*s.GetView3D()); }
};

TEST_F(SessionCallLogTest, SessionViewCameraSceneAndRendererShareOneLogInCallOrder) {
  TarvCore::View3D& view = View();
  TarvCore::Camera* camera = view.GetCamera();
  TarvCore::Scene* scene = view.GetScene();
  TarvCore::Renderer* renderer = s.GetRenderer();
  session.Log().Clear();

  s.ClearSelection();
  const bool mode = camera->GetMode();
  camera->SetMode(false);
  camera->ResetView();
  camera->UpdateView();
  camera->SetMode(mode);
  scene->BeginEdit();
  scene->SelectRenderId(RenderId(7));
  scene->SetAttribute(new ZOLVizCore::AttributeVisibility(false));
  scene->ApplyChanges();
  scene->EndEdit();
  renderer->Redraw();
  s.Highlight(RenderId());
  s.UpdateVisibility();
  s.RefreshDisplay();
  s.RefreshAnnotationViews();

  EXPECT_EQ(session.Log().Entries(),
            (Entries{"Session::ClearSelection", "Camera::GetMode", "Camera::SetMode(false)", "Camera::ResetView",
                     "Camera::UpdateView", "Camera::SetMode(true)", "Scene::BeginEdit", "Scene::SelectRenderId(7)",
                     "Scene::SetAttribute(Visibility)", "Scene::ApplyChanges", "Scene::EndEdit", "Renderer::Redraw",
                     "Session::Highlight(-)", "Session::UpdateVisibility", "Session::RefreshDisplay",
                     "Session::RefreshAnnotationViews"}));
  EXPECT_EQ(session.Log().EntriesOf("Camera::").size(), 5u);
  EXPECT_TRUE(camera->PeekMode());
  EXPECT_EQ(camera->GetResetCount(), 1);
  EXPECT_EQ(renderer->GetRedrawCount(), 1);
}

TEST_F(SessionCallLogTest, SceneAppliesAttributesToTheSelectedRenderIdOnly) {
  TarvCore::Scene& scene = *View().GetScene();
  scene.RefuseRenderId(RenderId(9));
  scene.BeginEdit();
  EXPECT_FALSE(scene.SelectRenderId(RenderId()));   // empty id
  EXPECT_FALSE(scene.SelectRenderId(RenderId(9)));  // refused
  EXPECT_TRUE(scene.SelectRenderId(RenderId(4)));
  scene.SetAttribute(new ZOLVizCore::AttributeVisibility(false));
  EXPECT_TRUE(scene.IsVisible(RenderId(4)));  // pending until applied
  scene.ApplyChanges();
  scene.SetAttribute(new ZOLVizCore::AttributeVisibility(true));  // dropped: never applied
  scene.EndEdit();
  EXPECT_FALSE(scene.IsVisible(RenderId(4)));
  ASSERT_EQ(scene.GetAttributes(RenderId(4)).size(), 1u);
  EXPECT_TRUE(scene.IsVisible(RenderId(5)));
}

TEST_F(SessionCallLogTest, RendererKeepsActiveRenderIds) {
  TarvCore::Renderer& renderer = *s.GetRenderer();
  EXPECT_FALSE(renderer.IsActive(RenderId(3)));
  renderer.SetActive(RenderId(3), true);
  EXPECT_TRUE(renderer.IsActive(RenderId(3)));
  renderer.SetActive(RenderId(3), false);
  EXPECT_FALSE(renderer.IsActive(RenderId(3)));
  EXPECT_EQ(session.Log().EntriesOf("Renderer::IsActive"), (Entries(3, "Renderer::IsActive(3)")));
}

TEST_F(SessionCallLogTest, Renderer3DMapsEntitiesGroupsAndTooltips) {
  EXPECT_EQ(s.Get3DRenderer(TarvCore::ContentType::DWK), nullptr);
  TarvCore::Renderer3D& r = *s.Get3DRenderer(TarvCore::ContentType::QEX);
  RenderId render;
  EXPECT_FALSE(r.EntityToRenderId(EntityId(1), render));
  r.MapEntity(EntityId(1), RenderId(10));
  ASSERT_TRUE(r.EntityToRenderId(EntityId(1), render));
  EXPECT_EQ(render, RenderId(10));

  std::vector<RenderId> related;
  ASSERT_TRUE(r.GetRelatedRenderIds(RenderId(10), related));
  EXPECT_EQ(related, std::vector<RenderId>{RenderId(10)});
  r.SetRelatedRenderIds(RenderId(10), {RenderId(10), RenderId(11)});
  ASSERT_TRUE(r.GetRelatedRenderIds(RenderId(10), related));
  EXPECT_EQ(related.size(), 2u);
  r.SetRelatedRenderIds(RenderId(12), {});
  EXPECT_FALSE(r.GetRelatedRenderIds(RenderId(12), related));
  EXPECT_FALSE(r.GetRelatedRenderIds(RenderId(), related));

  EXPECT_EQ(r.GetTooltip(RenderId(10)), L"RenderId 10");
  r.SetTooltip(RenderId(10), L"Dimension 100");
  EXPECT_EQ(r.GetTooltip(RenderId(10)), L"Dimension 100");
}

TEST_F(SessionCallLogTest, SelectionHighlightPickRayAndMessages) {
  s.SelectEntities({EntityId(1), EntityId()});
  EXPECT_EQ(s.GetSelection().size(), 2u);
  s.ClearSelection();
  EXPECT_TRUE(s.GetSelection().empty());
  s.Highlight(RenderId(8));
  EXPECT_EQ(s.GetHighlighted(), std::vector<RenderId>{RenderId(8)});

  ZOLVizCore::Ray ray;
  EXPECT_FALSE(s.FillPickRay(ray, true));
  const double point[3] = {1, 2, 3};
  const double direction[3] = {0, 0, -1};
  s.SetInteractivePickRay(ZOLVizCore::Ray(point, direction, 0.5));
  ASSERT_TRUE(s.FillPickRay(ray, true));
  EXPECT_EQ(ray.origin[2], 3.0f);
  EXPECT_EQ(ray.direction[2], -1.0f);

  std::vector<std::wstring> printed;
  TarvCore::SessionMgr::Instance().SetMessageSink([&printed](const std::wstring& text, TarvCore::MessageType type) {
    printed.push_back(std::to_wstring(type) + L":" + text);
  });
  s.PrintMessage(L"PMI Import has been disabled.", TarvCore::MESSAGE_INFORMATION);
  EXPECT_EQ(printed, std::vector<std::wstring>{L"3:PMI Import has been disabled."});
  ASSERT_EQ(s.GetMessages().size(), 1u);
  EXPECT_EQ(s.GetMessages()[0].second, TarvCore::MESSAGE_INFORMATION);
  EXPECT_EQ(session.Log().Entries().back(), "Session::PrintMessage(3)");
}

TEST_F(SessionCallLogTest, HandedOutObjectsCanBeTakenAway) {
  s.SetRefreshDisplayResult(false);
  EXPECT_FALSE(s.RefreshDisplay());
  s.SetRenderer(nullptr);
  s.Set3DRenderer(nullptr);
  EXPECT_EQ(s.GetRenderer(), nullptr);
  EXPECT_EQ(s.Get3DRenderer(TarvCore::ContentType::QEX), nullptr);
  View().SetCamera(nullptr);
  EXPECT_EQ(View().GetCamera(), nullptr);
  View().SetScene(nullptr);
  EXPECT_EQ(View().GetScene(), nullptr);
  s.SetView3D(nullptr);
  EXPECT_EQ(s.GetView3D(), nullptr);
  EXPECT_EQ(session.Log().EntriesOf("Session::GetView3D").size(), 5u);
}

TEST_F(SessionCallLogTest, LoadContentWithoutLoaderFails) {
  std::wstring error;
  EXPECT_FALSE(s.LoadContent(nullptr, L"a.qexps", error, nullptr));
  EXPECT_EQ(error, L"No content loader for a.qexps");
}

}  // namespace

namespace {

// The log keeps the latest entries up to its capacity and counts the ones it drops, oldest
// first; clearing starts both afresh.
TEST_F(SessionCallLogTest, TheLogKeepsTheLatestEntriesAndCountsTheDroppedOnes) {
  constexpr std::size_t kCapacity = TarvCore::CallLog::kCapacity;
  const struct {
    std::size_t calls;
    std::size_t dropped;
  } rows[] = {{0, 0}, {1, 0}, {kCapacity, 0}, {kCapacity + 1, 1}, {3 * kCapacity + 7, 2 * kCapacity + 7}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.calls);
    session.Log().Clear();
    for (std::size_t i = 0; i < row.calls; ++i) s.Highlight(RenderId(i));
    const Entries entries = session.Log().Entries();
    EXPECT_EQ(entries.size(), row.calls - row.dropped);
    EXPECT_EQ(session.Log().Dropped(), row.dropped);
    if (!entries.empty()) {
      EXPECT_EQ(entries.front(), "Session::Highlight(" + std::to_string(row.dropped) + ")");
      EXPECT_EQ(entries.back(), "Session::Highlight(" + std::to_string(row.calls - 1) + ")");
    }
  }
  session.Log().Clear();
  EXPECT_EQ(session.Log().Dropped(), 0u);
  s.ClearSelection();
  EXPECT_EQ(session.Log().Entries(), Entries{"Session::ClearSelection"});
}

}  // namespace
