// Content access of the command base: what a missing session, document, content or product
// structure gives, and the walk to an entry by child indices with its messages.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TarvCore/SessionMgr.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
#include "support/ScopedSession.h"

namespace {

using VizBridgeZolQex::VizPSEntry;

/// Exposes the protected access operations.
class Probe : public Tarv::Qex::QEXCommandBase {
 public:
  using QEXCommandBase::GetInstanceByIndex;
  using QEXCommandBase::GetQEXContent;
  using QEXCommandBase::GetVizProductStructure;

 private:
  // Empty because the tests call the access operations directly and never run the command.
  void RunImpl() override {}
  std::uint64_t SizeOfImpl() const override { return sizeof(*this); }
};

std::string RuntimeError(const std::function<void()>& call) {
  return support::MessageOf(support::Failure::Runtime, call);
}

TEST(ContentAccess, NoSessionGivesNoContentAndTheNotFoundMessage) {
  // The session manager is one instance for the whole process, so a session left open elsewhere
  // would change the result. Closing it first makes the test independent of order.
  TarvCore::SessionMgr::Instance().CloseSession();
  Probe probe;
  // Asking for the content answers null, while the two operations that need it throw. Callers of
  // GetQEXContent therefore have to check for null themselves.
  EXPECT_EQ(probe.GetQEXContent(), nullptr);
  EXPECT_EQ(RuntimeError([&] { probe.GetVizProductStructure(); }), "QEXContent not found.");
  EXPECT_EQ(RuntimeError([&] {
              VizPSEntry* entry = nullptr;
              probe.GetInstanceByIndex({0}, entry);
            }),
            "QEXContent not found.");
}

TEST(ContentAccess, ADocumentWithoutQexContentOrWithAForeignOneGivesNull) {
  for (auto kind : {support::QexContentKind::None, support::QexContentKind::Foreign}) {
    // Declared inside the loop, so the session of one kind ends before that of the next begins.
    support::ScopedSession session(kind);
    Probe probe;
    EXPECT_EQ(probe.GetQEXContent(), nullptr);
    EXPECT_EQ(RuntimeError([&] { probe.GetVizProductStructure(); }), "QEXContent not found.");
  }
}

TEST(ContentAccess, AContentWithoutProductStructureIsReportedInBothWordings) {
  support::ScopedSession session(support::QexContentKind::WithoutProductStructure);
  Probe probe;
  EXPECT_NE(probe.GetQEXContent(), nullptr);
  EXPECT_EQ(RuntimeError([&] { probe.GetVizProductStructure(); }),
            "QEXContent does not have a valid Product Structure.");
  // The walk words the same condition differently from GetVizProductStructure. The comparison is
  // exact, down to the two spaces between the sentences.
  EXPECT_EQ(RuntimeError([&] {
              VizPSEntry* entry = nullptr;
              probe.GetInstanceByIndex({0}, entry);
            }),
            "QEXContent does not have a valid product structure.  Open a file first.");
}

TEST(ContentAccess, TheCurrentProductStructureIsReturned) {
  support::ScopedSession session(support::ProductStructureBuilder().Root(L"A").Up().Build());
  Probe probe;
  // Compares addresses: the caller gets the session's own structure, not an equal copy.
  EXPECT_EQ(probe.GetVizProductStructure(), session.ProductStructure());
}

// A (B part with its own child, C (D, E)), X (Y part (Z)), a null root, W (a null child).
struct IndexWalk : ::testing::Test {
  support::ProductStructureBuilder builder;
  std::unique_ptr<support::ScopedSession> session;
  IndexWalk() {
    builder.Root(L"A")
        .Child(L"B")
        .Part()
        .Child(L"B1")
        .Up()
        .Up()
        .Child(L"C")
        .Child(L"D")
        .Up()
        .Child(L"E")
        .Up()
        .Up()
        .Up()
        .Root(L"X")
        .Child(L"Y")
        .Part()
        .Child(L"Z")
        .Up()
        .Up()
        .Up()
        .NullRoot()
        .Root(L"W")
        .NullChild()
        .Up();
    // The addresses are taken before Build, and the walks are expected to return the same ones, so
    // building must neither copy nor move the entries.
    a = builder.Entry(L"A");
    c = builder.Entry(L"C");
    e = builder.Entry(L"E");
    session = std::make_unique<support::ScopedSession>(builder.Build());
  }
  VizPSEntry* Walk(std::vector<int> indices) {
    // Starting from a non-null address tells a written null from an untouched output: Walk({2})
    // can give null only if the walk stored it. The address is only ever compared, never followed.
    VizPSEntry* entry = reinterpret_cast<VizPSEntry*>(this);  // must be overwritten
    Probe().GetInstanceByIndex(std::move(indices), entry);
    return entry;
  }
  VizPSEntry* a = nullptr;
  VizPSEntry* c = nullptr;
  VizPSEntry* e = nullptr;
};

TEST_F(IndexWalk, ReachesEntriesByOneIndexPerLevel) {
  EXPECT_EQ(Walk({0}), a);
  // Index 0 picks the root A, then 1 picks C, its second child after B. One more 1 picks E, the
  // second child of C.
  EXPECT_EQ(Walk({0, 1}), c);
  EXPECT_EQ(Walk({0, 1, 1}), e);
}

TEST_F(IndexWalk, ANullEntryOnTheWayEndsWithNull) {
  EXPECT_EQ(Walk({2}), nullptr);
  // Root 2 is the null one, so the 5 is never held against a child count: the walk ends with null
  // instead of a range error.
  EXPECT_EQ(Walk({2, 5}), nullptr);
  // Here the root W exists and its child 0 is null, so null can also turn up below the first
  // level.
  EXPECT_EQ(Walk({3, 0}), nullptr);
}

TEST_F(IndexWalk, RefusesWithItsMessages) {
  struct Case {
    std::vector<int> indices;
    const char* message;
  };
  // There are four roots, so 4 is the first index past the end, and a bad root gets the general
  // message. Deeper levels name the position in the list and the child count: {0, 2} fails at
  // position 1 because A has two children, and the upper bound quoted is itself excluded. B has a
  // child, yet {0, 0, 0} is refused, so being a part decides and not being childless.
  const Case cases[] = {
      {{-1}, "Specified index does not exist."},
      {{4}, "Specified index does not exist."},
      {{0, 2}, "Argument 1 is 2, but should be between 0 and 2"},
      {{0, -1}, "Argument 1 is -1, but should be between 0 and 2"},
      {{0, 1, 2}, "Argument 2 is 2, but should be between 0 and 2"},
      {{0, 0, 0}, "Cannot find sub-instance of 0 because it is a part!"},
      {{1, 0, 0}, "Cannot find sub-instance of 1 because it is a part!"},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.message);
    EXPECT_EQ(RuntimeError([&] { Walk(refused.indices); }), refused.message);
  }
}

// Only the exception class is checked here, so the wording for an empty list is not fixed by this
// test.
TEST_F(IndexWalk, AnEmptyIndexListIsRefusedBeforeAnythingIsRead) { EXPECT_THROW(Walk({}), std::runtime_error); }

}  // namespace
