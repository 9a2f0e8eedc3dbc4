#include <gtest/gtest.h>

#include "TarvCore/AContentLoader.h"
#include "TarvCore/Document.h"
#include "TarvCore/SessionMgr.h"
#include "TarvQex/AQexContentLoader.h"
#include "TarvQex/QEXContent.h"
#include "support/ProductStructureBuilder.h"
#include "support/ScopedOptions.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"

namespace {

using TarvCore::ContentType;
using TarvCore::SessionMgr;

class SessionMgrTest : public testing::Test {
 protected:
  support::ScopedPlatformState state;
};

TEST_F(SessionMgrTest, NoSessionUntilOneIsOpened) {
  EXPECT_EQ(SessionMgr::Instance().GetCurrentSession(), nullptr);
  {
    support::ScopedSession session;
    EXPECT_EQ(SessionMgr::Instance().GetCurrentSession(), &session.Session());
    ASSERT_NE(session.Session().Document(), nullptr);
    EXPECT_EQ(session.Session().Document()->GetContent(ContentType::QEX), nullptr);
  }
  EXPECT_EQ(SessionMgr::Instance().GetCurrentSession(), nullptr);
}

TEST_F(SessionMgrTest, OpeningASessionClosesTheFormerOne) {
  TarvCore::Session* first = SessionMgr::Instance().OpenSession();
  TarvCore::Session* second = SessionMgr::Instance().OpenSession();
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(SessionMgr::Instance().GetCurrentSession(), second);
  SessionMgr::Instance().CloseSession();
  EXPECT_EQ(SessionMgr::Instance().GetCurrentSession(), nullptr);
}

TEST_F(SessionMgrTest, FixtureInstallsTheProductStructureAsQexContent) {
  auto built = support::ProductStructureBuilder().ProductName(L"Engine").Root(L"A").Build();
  VizBridgeZolQex::VizProductStructure* ps = built.get();
  support::ScopedSession session(std::move(built));
  TarvCore::AContent* content = session.Session().Document()->GetContent(ContentType::QEX);
  auto* qex = dynamic_cast<Tarv::Qex::QEXContent*>(content);
  ASSERT_NE(qex, nullptr);
  EXPECT_EQ(qex->GetProductStructure(), ps);
  EXPECT_NE(qex->GetModelerServices(), nullptr);
  EXPECT_EQ(session.ProductStructure()->GetProductName(), L"Engine");
}

TEST_F(SessionMgrTest, FixtureContentKinds) {
  {
    support::ScopedSession session(support::QexContentKind::WithoutProductStructure);
    ASSERT_NE(session.Content(), nullptr);
    EXPECT_EQ(session.Content()->GetProductStructure(), nullptr);
    EXPECT_EQ(session.Content()->GetModelerServices(), nullptr);
  }
  {
    support::ScopedSession session(support::QexContentKind::Foreign);
    EXPECT_NE(session.Session().Document()->GetContent(ContentType::QEX), nullptr);
    EXPECT_EQ(session.Content(), nullptr);
  }
}

TEST_F(SessionMgrTest, AReplacedOrClosedProductStructureLivesOnlyWhileShared) {
  std::shared_ptr<const VizBridgeZolQex::VizProductStructure> share;
  std::weak_ptr<const VizBridgeZolQex::VizProductStructure> replaced;
  {
    support::ScopedSession session(support::ProductStructureBuilder().Root(L"Old").Build());
    share = session.ProductStructure()->shared_from_this();
    session.Content()->SetProductStructure(support::ProductStructureBuilder().Root(L"New").Build());
    EXPECT_EQ(session.ProductStructure()->GetChildren().front()->GetInstanceName(), L"New");
    // Reading through the share is still valid (the sanitizer build checks it).
    EXPECT_EQ(share->GetChildren().front()->GetInstanceName(), L"Old");
    replaced = session.ProductStructure()->weak_from_this();
    session.Content()->SetProductStructure(support::ProductStructureBuilder().Root(L"Newer").Build());
    EXPECT_TRUE(replaced.expired());
    replaced = session.ProductStructure()->weak_from_this();
  }
  // The session closed: its current structure went with it, the shared one did not.
  EXPECT_TRUE(replaced.expired());
  EXPECT_EQ(share->GetChildren().front()->GetInstanceName(), L"Old");
}

TEST_F(SessionMgrTest, ContentLoaderByKindAndFileName) {
  SessionMgr& manager = SessionMgr::Instance();
  TarvCore::AContentLoader* loader = manager.GetContentLoader(ContentType::QEX, L"model.qexps");
  ASSERT_NE(loader, nullptr);
  EXPECT_NE(dynamic_cast<Tarv::Qex::AQexContentLoader*>(loader), nullptr);
  EXPECT_EQ(manager.GetContentLoader(ContentType::QEX, L"MODEL.JSON"), loader);
  EXPECT_EQ(manager.GetContentLoader(ContentType::QEX, L"model.step"), nullptr);
  EXPECT_EQ(manager.GetContentLoader(ContentType::QEX, L""), nullptr);
  EXPECT_EQ(manager.GetContentLoader(ContentType::DWK, L"model.qexps"), nullptr);
}

TEST_F(SessionMgrTest, DefaultInputDirectoryIsSettable) {
  SessionMgr& manager = SessionMgr::Instance();
  const std::wstring before = manager.GetDefaultInputDirectory();
  EXPECT_FALSE(before.empty());
  {
    support::ScopedDefaultInputDirectory directory(L"D:\\in");
    EXPECT_EQ(manager.GetDefaultInputDirectory(), L"D:\\in");
  }
  EXPECT_EQ(manager.GetDefaultInputDirectory(), before);
}

}  // namespace
