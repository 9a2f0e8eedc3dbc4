/*
 * Switches PMI views and captures on and off and checks the outcome in up to three places: the
 * collection's own active flag, the renderer's state for its 3D render ID, and the hidden flag of
 * its members. The fixture fills one PMI container with two annotations, a view and two captures,
 * and hands the built structure to a session. The tests then pass that session and structure to
 * the activation functions, together with plain pointers to the collections kept from the setup.
 * Refused calls must return false and leave the collection inactive.
 */
#include <gtest/gtest.h>

#include "TarvCore/Renderer.h"
#include "TarvQex/HowTo.h"
#include "support/ProductStructureBuilder.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"

namespace {

using ZOLVizCore::RenderId;

class HowToActivateTest : public testing::Test {
 protected:
  // Members are tied to a collection by their mechanical ID, so the strings must match: the view
  // holds D1, the first capture N1, and the second capture nothing. The render IDs 30, 40 and 41
  // differ, so the renderer can be asked about each one alone.
  HowToActivateTest() {
    support::ProductStructureBuilder b;
    b.Root(L"Part").PMI(1);
    ZOLVizCore::VizPMIContainer& pmi = b.PMIContainer(1);
    dimension = pmi.AddPMI(std::make_unique<ZOLVizCore::VizPMI>());
    dimension->SetMechanicalID(L"D1");
    note = pmi.AddPMI(std::make_unique<ZOLVizCore::VizPMI>());
    note->SetMechanicalID(L"N1");
    view = pmi.AddView(std::make_unique<ZOLVizCore::VizView>());
    view->AddMember(L"D1");
    view->Set3DRenderID(RenderId(30));
    first = pmi.AddCapture(std::make_unique<ZOLVizCore::VizCapture>());
    first->AddMember(L"N1");
    first->Set3DRenderID(RenderId(40));
    second = pmi.AddCapture(std::make_unique<ZOLVizCore::VizCapture>());
    second->Set3DRenderID(RenderId(41));
    session = std::make_unique<support::ScopedSession>(b.Build());
  }

  // True only if the element has a hidden flag and it is set. An element without a flag counts as
  // not hidden, so a test that must tell "shown" from "never touched" calls GetHidden itself.
  static bool Hidden(const ZOLVizCore::VizElement& element) {
    bool hidden = false;
    return element.GetHidden(hidden) && hidden;
  }

  support::ScopedPlatformState state;
  ZOLVizCore::VizPMI* dimension = nullptr;
  ZOLVizCore::VizPMI* note = nullptr;
  ZOLVizCore::VizView* view = nullptr;
  ZOLVizCore::VizCapture* first = nullptr;
  ZOLVizCore::VizCapture* second = nullptr;
  std::unique_ptr<support::ScopedSession> session;
};

TEST_F(HowToActivateTest, ViewShowsItsMembersAndBecomesActiveInTheRenderer) {
  TarvCore::ASession* s = &session->Session();
  TarvCore::Renderer& renderer = *session->Session().GetRenderer();
  ASSERT_TRUE(Tarv::Qex::HowToActivateView(s, session->ProductStructure(), view, true));
  EXPECT_TRUE(view->IsActive());
  EXPECT_TRUE(renderer.IsActive(RenderId(30)));
  // Starts as true, so that the false expected below must have been written by GetHidden.
  bool hidden = true;
  EXPECT_TRUE(dimension->GetHidden(hidden));
  EXPECT_FALSE(hidden);
  EXPECT_FALSE(note->GetHidden(hidden));  // not a member: untouched

  // Switching off does not take D1 back to having no flag, as N1 still has none; it marks D1 as
  // hidden.
  ASSERT_TRUE(Tarv::Qex::HowToActivateView(s, session->ProductStructure(), view, false));
  EXPECT_FALSE(view->IsActive());
  EXPECT_FALSE(renderer.IsActive(RenderId(30)));
  EXPECT_TRUE(Hidden(*dimension));
}

TEST_F(HowToActivateTest, ActivatingACaptureDeactivatesTheOtherOne) {
  TarvCore::ASession* s = &session->Session();
  ASSERT_TRUE(Tarv::Qex::HowToActivateCapture(s, session->ProductStructure(), first, true));
  // No call switches the first capture off. The second has no members, so N1 can only be hidden
  // because the first was deactivated.
  ASSERT_TRUE(Tarv::Qex::HowToActivateCapture(s, session->ProductStructure(), second, true));
  EXPECT_FALSE(first->IsActive());
  EXPECT_TRUE(second->IsActive());
  EXPECT_TRUE(Hidden(*note));  // the first capture's member is hidden again
  EXPECT_FALSE(session->Session().GetRenderer()->IsActive(RenderId(40)));
  EXPECT_TRUE(session->Session().GetRenderer()->IsActive(RenderId(41)));
}

TEST_F(HowToActivateTest, RefusesNullArgumentsAndForeignCollections) {
  TarvCore::ASession* s = &session->Session();
  VizBridgeZolQex::VizProductStructure* ps = session->ProductStructure();
  // Belongs to no container of the structure, so it is refused although session and structure are
  // valid.
  ZOLVizCore::VizView foreign;
  EXPECT_FALSE(Tarv::Qex::HowToActivateView(s, ps, &foreign, true));
  EXPECT_FALSE(Tarv::Qex::HowToActivateView(nullptr, ps, view, true));
  EXPECT_FALSE(Tarv::Qex::HowToActivateView(s, nullptr, view, true));
  EXPECT_FALSE(Tarv::Qex::HowToActivateCapture(s, ps, nullptr, true));
  EXPECT_FALSE(view->IsActive());
}

TEST_F(HowToActivateTest, TheRefusalRuleFailsTheActivationsItRefusesAndChangesNothing) {
  TarvCore::ASession* s = &session->Session();
  VizBridgeZolQex::VizProductStructure* ps = session->ProductStructure();
  std::vector<bool> asked;
  // Returning true refuses. The rule sees views and captures alike through their common base, and
  // is asked for switching off as well as on.
  Tarv::Qex::SetActivationRefusal([&](const ZOLVizCore::VizPMICollection& collection, bool on) {
    asked.push_back(on);
    return &collection == first;
  });
  EXPECT_FALSE(Tarv::Qex::HowToActivateCapture(s, ps, first, true));
  EXPECT_FALSE(first->IsActive());
  EXPECT_FALSE(session->Session().GetRenderer()->IsActive(RenderId(40)));
  EXPECT_TRUE(Tarv::Qex::HowToActivateCapture(s, ps, second, true));
  EXPECT_TRUE(Tarv::Qex::HowToActivateView(s, ps, view, false));
  // One question per call, in call order: first on (refused), second on, view off. The last one
  // succeeds although the view was never active.
  EXPECT_EQ(asked, (std::vector<bool>{true, true, false}));
}

TEST_F(HowToActivateTest, WithoutARendererTheCollectionIsStillActivated) {
  // With no renderer to tell, the call still succeeds and sets the view's own flag.
  session->Session().SetRenderer(nullptr);
  EXPECT_TRUE(Tarv::Qex::HowToActivateView(&session->Session(), session->ProductStructure(), view, true));
  EXPECT_TRUE(view->IsActive());
}

}  // namespace
