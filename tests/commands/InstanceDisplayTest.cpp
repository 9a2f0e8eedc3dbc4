// "HighlightInstance" and "SetInstanceHidden" through the generic call path: the exact calls
// that reach the session, its view, scene and renderer, the early ends, and the checks with
// their order of messages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TarvCore/Renderer.h"
#include "TarvCore/Renderer3D.h"
#include "TarvCore/Scene.h"
#include "TarvCore/View3D.h"
#include "ZOLCommandsInfra/CommandInvoker.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/Attribute.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"
#include "types/VizInstanceType.h"

namespace {

using support::Expected;
using support::Failure;
using support::Read;
using support::Thrown;
using Tarv::Qex::VizInstanceHolder;
using Tarv::Qex::VizInstanceType;
using ZOLCommandsNamespace::BoolType;
using ZOLVizCore::RenderId;
using Log = std::vector<std::string>;

// "Shown" (render ID 7) and "Hidden" (render ID 8, hidden) have render elements in the 3D
// view; "Bare" has none.
std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakeStructure() {
  // Up() closes each root before the next one is opened, so the three instances are siblings and
  // Holder can find them among the direct children.
  return support::ProductStructureBuilder()
      .Root(L"Shown")
      .RenderId(7)
      .Up()
      .Root(L"Hidden")
      .RenderId(8)
      .Hidden()
      .Up()
      .Root(L"Bare")
      .Up()
      .Build();
}

struct InstanceDisplay : ::testing::Test {
  // Declared before the session so that it outlives it: members are destroyed from the last to the
  // first.
  support::ScopedPlatformState state;
  std::unique_ptr<support::ScopedSession> session = std::make_unique<support::ScopedSession>(MakeStructure());
  support::QexCommandCall call;

  // A new session with a new structure; the old one is closed first.
  void Reopen() {
    // Without this reset the new session would be opened while the old one still exists, since the
    // assignment destroys the old object last.
    session.reset();
    session = std::make_unique<support::ScopedSession>(MakeStructure());
  }
  TarvCore::Session& Session() const { return session->Session(); }
  // Looks through the top-level instances for the first one with this name and pairs it with the
  // loaded structure. It needs an open session that has a structure. An unknown name is recorded
  // as a test failure and gives an empty holder, so the test goes on to its end.
  VizInstanceHolder Holder(const std::wstring& name) const {
    for (VizBridgeZolQex::VizPSEntry* entry : session->ProductStructure()->GetChildren())
      if (entry->GetInstanceName() == name) return VizInstanceHolder(entry, session->ProductStructure());
    ADD_FAILURE() << "no instance " << std::string(name.begin(), name.end());
    return {};
  }
  // Asks through a command of its own, so it works only for an instance of the loaded structure.
  // The tests call it outside Logged, which keeps the compared logs down to the command under
  // test.
  bool IsHidden(const VizInstanceHolder& holder) const {
    return Read<BoolType>(call("GetInstanceIsHidden", {{VizInstanceType::CreateWeakValue(holder)}, {}}));
  }
  std::shared_ptr<WeakValue> SetHidden(const VizInstanceHolder& holder, bool on) const {
    return call("SetInstanceHidden", {{VizInstanceType::CreateWeakValue(holder), BoolType::CreateWeakValue(on)}, {}});
  }
  std::shared_ptr<WeakValue> Highlight(const VizInstanceHolder& holder) const {
    return call("HighlightInstance", {{VizInstanceType::CreateWeakValue(holder)}, {}});
  }
  // The calls that `run` made, in order.
  Log Logged(const std::function<void()>& run) const {
    // Only entries added after this point are returned. The code that is run must leave the
    // session object in place, as the start position counts entries of its log.
    const std::size_t start = session->Log().Entries().size();
    run();
    const Log& entries = session->Log().Entries();
    return Log(entries.begin() + static_cast<std::ptrdiff_t>(start), entries.end());
  }
  // Needs a session that has a 3D view, because the pointer is followed unchecked. A view of
  // another type would make the reference cast throw std::bad_cast.
  TarvCore::View3D& View() const { return dynamic_cast<TarvCore::View3D&>(*Session().GetView3D()); }
  // The visible flags of the visibility attributes that the scene applied to the render ID.
  std::vector<bool> Applied(std::uint64_t renderId) const {
    // The flags keep the order in which the scene lists the attributes, and an empty result means
    // that none was applied. The reference cast below throws for any attribute that is not about
    // visibility, so a wrong kind cannot slip through as a flag.
    std::vector<bool> flags;
    for (const ZOLVizCore::Attribute* attribute : View().GetScene()->GetAttributes(RenderId(renderId)))
      flags.push_back(dynamic_cast<const ZOLVizCore::AttributeVisibility&>(*attribute).IsVisible());
    return flags;
  }
};

// Takes the first list by value and extends the copy, so the shared kUpToView stays as it is.
Log Join(Log a, const Log& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The calls made on the way to the view, common to all rows that get that far. The renderer is
// fetched before the selection is cleared, although it is used only at the end.
const Log kUpToView = {"Session::GetRenderer", "Session::ClearSelection", "Session::GetView3D"};

// Builds the log of one scene edit. Edit("7", true) gives five entries: begin, select 7, set the
// attribute, apply, end. With false the attribute entry is missing and the other four remain,
// which is the case of a scene that does not select the ID.
Log Edit(const std::string& renderId, bool attribute) {
  Log edit = {"Scene::BeginEdit", "Scene::SelectRenderId(" + renderId + ")"};
  if (attribute) edit.push_back("Scene::SetAttribute(Visibility)");
  return Join(edit, {"Scene::ApplyChanges", "Scene::EndEdit"});
}

TEST_F(InstanceDisplay, HidingAndShowingCarriesTheFlagIntoTheSceneAndRedraws) {
  // The whole log is compared: three calls up to the view, five for the edit and one redraw, nine
  // in all.
  EXPECT_EQ(Logged([&] { EXPECT_TRUE(Read<BoolType>(SetHidden(Holder(L"Shown"), true))); }),
            Join(Join(kUpToView, Edit("7", true)), {"Renderer::Redraw"}));
  EXPECT_TRUE(IsHidden(Holder(L"Shown")));
  // The scene is given visibility, the opposite of the hidden flag: hiding with true has to arrive
  // as false, and showing below as true.
  EXPECT_EQ(Applied(7), std::vector<bool>{false});

  EXPECT_EQ(Logged([&] { EXPECT_TRUE(Read<BoolType>(SetHidden(Holder(L"Hidden"), false))); }),
            Join(Join(kUpToView, Edit("8", true)), {"Renderer::Redraw"}));
  EXPECT_FALSE(IsHidden(Holder(L"Hidden")));
  EXPECT_EQ(Applied(8), std::vector<bool>{true});
  // Counts over both calls above, so each change brings exactly one redraw.
  EXPECT_EQ(Session().GetRenderer()->GetRedrawCount(), 2);
}

TEST_F(InstanceDisplay, HidingEndsEarlyWhereThereIsNothingMoreToChange) {
  // Rows differ in how far the command gets. If the flag already has the wanted value, it ends
  // after fetching the renderer and leaves the selection alone. Without a render ID it still sets
  // the flag and clears the selection, but does not ask for the view.
  struct Row {
    const char* what;
    // Null for the rows that need no special state; the loop tests for this before calling.
    void (*arrange)(InstanceDisplay&);
    const wchar_t* instance;
    bool on;
    Log expected;
    std::vector<bool> applied;  // to render ID 7
    // The instance's own flag changes even when the view, the scene or the renderer is missing.
    // Those gaps only shorten what follows: no scene drops the edit but keeps the redraw, and no
    // renderer keeps the edit but drops the redraw.
    bool hiddenAfter;
  };
  const Row rows[] = {
      {"already hidden", nullptr, L"Hidden", true, {"Session::GetRenderer"}, {}, true},
      {"already shown", nullptr, L"Shown", false, {"Session::GetRenderer"}, {}, false},
      {"no render ID", nullptr, L"Bare", true, {"Session::GetRenderer", "Session::ClearSelection"}, {}, true},
      {"the scene does not select the render ID",
       [](InstanceDisplay& t) { t.View().GetScene()->RefuseRenderId(RenderId(7)); },
       L"Shown",
       true,
       Join(Join(kUpToView, Edit("7", false)), {"Renderer::Redraw"}),
       {},
       true},
      {"no scene",
       [](InstanceDisplay& t) { t.View().SetScene(nullptr); },
       L"Shown",
       true,
       Join(kUpToView, {"Renderer::Redraw"}),
       {},
       true},
      {"no view", [](InstanceDisplay& t) { t.Session().SetView3D(nullptr); }, L"Shown", true, kUpToView, {}, true},
      {"no renderer",
       [](InstanceDisplay& t) { t.Session().SetRenderer(nullptr); },
       L"Shown",
       true,
       Join(kUpToView, Edit("7", true)),
       {false},
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Reopen();
    if (row.arrange) row.arrange(*this);
    const VizInstanceHolder holder = Holder(row.instance);
    // The command reports true in each row, also where it had nothing to change.
    EXPECT_EQ(Logged([&] { EXPECT_TRUE(Read<BoolType>(SetHidden(holder, row.on))); }), row.expected);
    EXPECT_EQ(IsHidden(holder), row.hiddenAfter);
    // Rows may have removed the view or the scene. The view is tested first because View() follows
    // the pointer.
    if (Session().GetView3D() && View().GetScene()) {
      EXPECT_EQ(Applied(7), row.applied);
    }
  }
}

TEST_F(InstanceDisplay, HidingClearsTheSelection) {
  Session().SelectEntities({ZOLVizCore::EntityId(3)});
  // "Bare" has no render ID, so the command ends right after the clearing. The selection therefore
  // goes even when the scene is not touched.
  SetHidden(Holder(L"Bare"), true);
  EXPECT_TRUE(Session().GetSelection().empty());
}

TEST_F(InstanceDisplay, HidingRefusesAMissingEntryAndAnInstanceOfAnotherStructureBeforeAnyCall) {
  const VizInstanceHolder old = Holder(L"Shown");
  // Also refers to the structure that is replaced in the next line, so two checks could refuse it.
  // The expected message names the missing entry, which shows that the entry is checked before the
  // structure.
  VizInstanceHolder withoutEntry(nullptr, session->ProductStructure());
  session->Replace(MakeStructure());
  const struct {
    const char* what;
    VizInstanceHolder holder;
    std::string thrown;
  } rows[] = {
      {"default holder", VizInstanceHolder(), Expected(Failure::Plain, "No Input Instances")},
      {"no entry", withoutEntry, Expected(Failure::Plain, "No Input Instances")},
      {"replaced structure", old, Expected(Failure::Plain, "Input Instance not in current document")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // A refused holder leaves the log empty, so not even the renderer is fetched before the checks
    // are done.
    EXPECT_EQ(Logged([&] { EXPECT_EQ(Thrown([&] { SetHidden(row.holder, true); }), row.thrown); }), Log{});
  }
  EXPECT_FALSE(old.entry->IsHidden());  // the entry of the replaced structure is left alone
}

TEST_F(InstanceDisplay, WithoutQexContentHidingFailsFirstAndWithoutStructureNoInstanceIsCurrent) {
  // Taken while the session is open and used after it is closed, to have a holder with an entry
  // for the cases without content.
  const VizInstanceHolder holder = Holder(L"Shown");
  session.reset();
  const std::string missing = Expected(Failure::Runtime, "QEXContent not found.");
  EXPECT_EQ(Thrown([&] { SetHidden(holder, true); }), missing);  // no session at all
  // The empty holder gives the same message as the filled one, so the holder is not looked at
  // while the content is missing.
  EXPECT_EQ(Thrown([&] { SetHidden(VizInstanceHolder(), true); }), missing);
  {
    // A session opened without arguments has no QEX content. The inner block closes it before the
    // next session is opened.
    support::ScopedSession noContent;
    EXPECT_EQ(Thrown([&] { SetHidden(VizInstanceHolder(), true); }), missing);
  }
  support::ScopedSession noStructure(support::QexContentKind::WithoutProductStructure);
  // A missing structure has no message of its own here. The empty holder fails for its missing
  // entry, and the filled one because no structure is loaded that it could belong to.
  EXPECT_EQ(Thrown([&] { SetHidden(VizInstanceHolder(), true); }), Expected(Failure::Plain, "No Input Instances"));
  EXPECT_EQ(Thrown([&] { SetHidden(holder, true); }),
            Expected(Failure::Plain, "Input Instance not in current document"));
}

TEST_F(InstanceDisplay, HighlightingPassesTheRenderIdOrTheEmptyOneToTheSession) {
  const struct {
    const wchar_t* instance;
    Log expected;
    // Whether the render ID passed to the session is a real one. For "Bare" the command still
    // succeeds and passes an invalid ID, which the log shows as "-".
    bool valid;
  } rows[] = {
      {L"Shown", {"Session::Get3DRenderer(QEX)", "Session::Highlight(7)"}, true},
      {L"Bare", {"Session::Get3DRenderer(QEX)", "Session::Highlight(-)"}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.instance, row.instance + 5));
    EXPECT_EQ(Logged([&] { EXPECT_TRUE(Read<BoolType>(Highlight(Holder(row.instance)))); }), row.expected);
    // Guards back() below, which is undefined for an empty vector.
    ASSERT_FALSE(Session().GetHighlighted().empty());
    EXPECT_EQ(Session().GetHighlighted().back().IsValid(), row.valid);
  }
  // The list has grown and not been replaced: the ID of the first row is still at the front after
  // the second highlight.
  EXPECT_EQ(Session().GetHighlighted().front(), RenderId(7));
}

TEST_F(InstanceDisplay, HighlightingChecksTheSessionAndItsRendererBeforeTheInstance) {
  using support::QexContentKind;
  // Each row starts on a fresh session and gives the holder to highlight.
  const struct {
    const char* what;
    VizInstanceHolder (*arrange)(InstanceDisplay&);
    std::string thrown;
  } rows[] = {
      {"no session",
       [](InstanceDisplay& t) {
         t.session.reset();
         return VizInstanceHolder();
       },
       Expected(Failure::Runtime, "No session found.")},
      {"no 3D renderer",
       [](InstanceDisplay& t) {
         t.Session().Set3DRenderer(nullptr);
         return VizInstanceHolder();
       },
       Expected(Failure::Runtime, "No 3D Renderer found, cannot highlight!")},
      {"no QEX content",
       [](InstanceDisplay& t) {
         t.session.reset();
         // This session has no content but does have a 3D renderer, otherwise the command would
         // stop at the renderer message of the row above.
         t.session = std::make_unique<support::ScopedSession>();
         return VizInstanceHolder();
       },
       Expected(Failure::Runtime, "QEXContent not found.")},
      {"no product structure",
       [](InstanceDisplay& t) {
         t.session.reset();
         t.session = std::make_unique<support::ScopedSession>(QexContentKind::WithoutProductStructure);
         return VizInstanceHolder();
       },
       Expected(Failure::Runtime, "QEXContent does not have a valid Product Structure.")},
      {"default holder", [](InstanceDisplay&) { return VizInstanceHolder(); },
       Expected(Failure::Plain, "Input Instance not in current document")},
      {"replaced structure",
       [](InstanceDisplay& t) {
         // Must be fetched before the replacement, because Holder searches the structure that is
         // loaded at that moment.
         VizInstanceHolder old = t.Holder(L"Shown");
         t.session->Replace(MakeStructure());
         return old;
       },
       Expected(Failure::Plain, "Input Instance not in current document")},
      {"no entry", [](InstanceDisplay& t) { return VizInstanceHolder(nullptr, t.session->ProductStructure()); },
       Expected(Failure::Plain, "No Input Instance")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Reopen();
    const VizInstanceHolder holder = row.arrange(*this);
    EXPECT_EQ(Thrown([&] { Highlight(holder); }), row.thrown);
    // The first row leaves no session to ask. In the others, nothing may have been highlighted by
    // the failed call.
    if (session) {
      EXPECT_TRUE(Session().GetHighlighted().empty());
    }
  }
}

}  // namespace
