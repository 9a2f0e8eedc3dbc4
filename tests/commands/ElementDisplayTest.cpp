// "ActivateCaptureOrView", "HideAnnotationView", "GetVizGeometryHidden" and
// "SetVizGeometryHidden" through the generic call path: what each changes, what it reports,
// the session calls that follow, and each failure with its order of checks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TarvCore/Renderer.h"
#include "TarvQex/HowTo.h"
#include "ZOLCommandsInfra/CommandInvoker.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "support/Geometry.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"
#include "types/VizElementType.h"
#include "types/VizInstanceType.h"

namespace {

using support::Expected;
using support::Failure;
using support::Read;
using support::Thrown;
using Tarv::Qex::VizElementHolder;
using Tarv::Qex::VizElementType;
using ZOLCommandsNamespace::BoolType;
using ZOLCommandsNamespace::WStringType;
using ZOLVizCore::RenderId;
using Log = std::vector<std::string>;

// The elements of one structure: an instance "Part" with a visualization container (a mesh
// with render ID 11, a wire, a hidden point set, a DW mesh) and a PMI container (a PMI "D1",
// the view "Front" with render ID 30, the view "Plain" without render ID, the captures
// "Inspect" (40) and "Second" (41), an MRB DW wire).
struct Elements {
  // These are plain pointers into the structure that MakeStructure returns, so they are usable
  // only while that structure is alive. They own nothing, and copying an Elements copies the
  // pointers, not the elements.
  VizBridgeZolQex::VizPSEntry* entry = nullptr;
  ZOLVizCore::VizContainer* viz = nullptr;
  ZOLVizCore::VizPMIContainer* pmis = nullptr;
  ZOLVizCore::VizMesh* mesh = nullptr;
  ZOLVizCore::VizWire* wire = nullptr;
  ZOLVizCore::VizPointSet* points = nullptr;
  ZOLVizCore::VizMesh* dwMesh = nullptr;
  ZOLVizCore::VizWire* mrbWire = nullptr;
  ZOLVizCore::VizPMI* pmi = nullptr;
  ZOLVizCore::VizView* front = nullptr;
  ZOLVizCore::VizView* plain = nullptr;
  ZOLVizCore::VizCapture* inspect = nullptr;
  ZOLVizCore::VizCapture* second = nullptr;
};

// Names a new view or capture, gives it the member "D1" and hands the same pointer back, so that
// adding it and storing it in Elements fit in one statement. An empty renderId leaves the
// collection without a render ID, which is the case that "Plain" stands for.
template <class Collection>
Collection* AddCollection(Collection* collection, const std::wstring& name, std::optional<std::uint64_t> renderId) {
  collection->SetName(name);
  collection->AddMember(L"D1");
  if (renderId) collection->Set3DRenderID(RenderId(*renderId));
  return collection;
}

// Fills e as a second result next to the returned structure and overwrites each pointer in it. To
// keep the pointers of an earlier structure, pass another Elements or copy the old one first.
std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakeStructure(Elements& e) {
  support::ProductStructureBuilder b;
  // The numbers given to Viz and PMI are the keys by which VizContainer(1) and PMIContainer(1)
  // find the two containers further down, so they have to change together.
  b.Root(L"Part").Viz(1).PMI(1).Up();
  e.entry = b.Entry(L"Part");
  e.viz = &b.VizContainer(1);
  e.mesh = e.viz->AddMesh(support::TriangleMesh({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 101));
  e.mesh->Set3DRenderID(RenderId(11));
  e.wire = e.viz->AddWire(support::LineWire({0, 0, 0}, {1, 1, 1}, 102));
  e.points = e.viz->AddPointSet(support::Points({{1, 1, 1}}, 103));
  // The only element that starts out hidden. It lets the getter be seen to return true without a
  // setter call before it, and lets the setter be tested on showing something not hidden by the
  // test itself.
  e.points->SetHidden(true);
  // The second argument, true, is what sets the DW mesh apart from the ordinary mesh added above.
  e.dwMesh = e.viz->AddMesh(support::TriangleMesh({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, 104), true);
  e.pmis = &b.PMIContainer(1);
  e.pmi = e.pmis->AddPMI(support::TrianglePMI(L"D1", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 105));
  e.front = AddCollection(e.pmis->AddView(std::make_unique<ZOLVizCore::VizView>()), L"Front", 30);
  e.plain = AddCollection(e.pmis->AddView(std::make_unique<ZOLVizCore::VizView>()), L"Plain", std::nullopt);
  e.inspect = AddCollection(e.pmis->AddCapture(std::make_unique<ZOLVizCore::VizCapture>()), L"Inspect", 40);
  e.second = AddCollection(e.pmis->AddCapture(std::make_unique<ZOLVizCore::VizCapture>()), L"Second", 41);
  e.mrbWire = e.pmis->AddMRBDWWire(support::LineWire({0, 0, 0}, {0, 0, 1}, 106));
  return b.Build();
}

// A renderer that shows nothing active.
class DarkRenderer : public TarvCore::Renderer {
 public:
  using TarvCore::Renderer::Renderer;
  // Answers false for every render ID and does not pass the call on to the base class, so the
  // element's own active flag and the renderer's answer can disagree.
  bool IsActive(const RenderId&) override { return false; }
};

// GetHidden returns whether a value was delivered and writes the value itself to its argument.
// Both must be true here, so an element without a hidden flag counts as visible.
bool Hidden(const ZOLVizCore::VizElement& element) {
  bool hidden = false;
  return element.GetHidden(hidden) && hidden;
}

struct ElementDisplay : ::testing::Test {
  // Declared first, so it is set up before the session and torn down after it. Members are
  // destroyed in reverse order.
  support::ScopedPlatformState state;
  // Must stay above session: the initializer of session calls MakeStructure(e). If e were declared
  // later, its own initialization would run afterwards and set the pointers just filled in back to
  // null.
  Elements e;
  std::unique_ptr<support::ScopedSession> session = std::make_unique<support::ScopedSession>(MakeStructure(e));
  support::QexCommandCall call;

  // A new session with new elements; the old session is closed first.
  void Reopen() {
    // The explicit reset matters. With the assignment alone, make_unique would open the second
    // session while the first one still exists, because the old object is destroyed only after the
    // new one has been built.
    session.reset();
    session = std::make_unique<support::ScopedSession>(MakeStructure(e));
  }
  // A session of that content kind instead; the elements are those of the closed session.
  void ReopenWith(support::QexContentKind kind) {
    // e is not refilled here. Its pointers may be followed after this call only if a holder made
    // earlier keeps the old structure alive.
    session.reset();
    session = std::make_unique<support::ScopedSession>(kind);
  }
  // Needs an open session, since the pointer is not checked. Rows that reset the session have to
  // test it before they come here.
  TarvCore::Session& Session() const { return session->Session(); }
  // Pairs any element with the visualization container, even one that does not live there: the
  // setter test passes the instance and the MRB DW wire through here too. A null element gives a
  // holder that has a container but no element.
  VizElementHolder Viz(ZOLVizCore::VizElement* element) const { return VizElementHolder(element, e.viz); }
  VizElementHolder PMI(ZOLVizCore::VizElement* element) const { return VizElementHolder(element, e.pmis); }

  // Returns the result still wrapped, and the caller unwraps it with the type it expects: text for
  // this command, a Boolean for the other three. A failing command leaves through an exception,
  // which the tests catch with Thrown.
  std::shared_ptr<WeakValue> Activate(const VizElementHolder& holder, bool on) const {
    return call("ActivateCaptureOrView",
                {{VizElementType::CreateWeakValue(holder), BoolType::CreateWeakValue(on)}, {}});
  }
  std::shared_ptr<WeakValue> HideView(const VizElementHolder& holder, bool hide) const {
    return call("HideAnnotationView", {{VizElementType::CreateWeakValue(holder), BoolType::CreateWeakValue(hide)}, {}});
  }
  std::shared_ptr<WeakValue> SetGeometryHidden(const VizElementHolder& holder, bool on) const {
    return call("SetVizGeometryHidden", {{VizElementType::CreateWeakValue(holder), BoolType::CreateWeakValue(on)}, {}});
  }
  std::shared_ptr<WeakValue> GetGeometryHidden(const VizElementHolder& holder) const {
    return call("GetVizGeometryHidden", {{VizElementType::CreateWeakValue(holder)}, {}});
  }
  // The calls that `run` made, in order.
  Log Logged(const std::function<void()>& run) const {
    // Remembers the length of the log, runs the code and copies only what was appended: with 5
    // entries before and 8 after, the result is the last 3. The code passed in must not close or
    // replace the fixture's session object, because the remembered length belongs to the log of
    // the session open at the start.
    const std::size_t start = session->Log().Entries().size();
    run();
    const Log& entries = session->Log().Entries();
    return Log(entries.begin() + static_cast<std::ptrdiff_t>(start), entries.end());
  }
};

// ---------------------------------------------------------------------------------------------
// ActivateCaptureOrView

TEST_F(ElementDisplay, ActivationReportsTheRenderersStateAfterTheCall) {
  // The rows share one session and build on each other, so their order counts. "Inspect" is
  // switched on in row three, loses its place to "Second" in row four and is then asked to go off
  // in row five.
  const struct {
    const char* what;
    ZOLVizCore::VizPMICollection* element;
    bool on;
    std::wstring expected;
  } rows[] = {
      {"view on", e.front, true, L"Activated"},
      {"view off", e.front, false, L"Deactivated"},
      {"capture on", e.inspect, true, L"Activated"},
      {"the other capture on", e.second, true, L"Activated"},
      {"the first capture again, now off by the second", e.inspect, false, L"Deactivated"},
      {"view without render ID", e.plain, true, L""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Log log = Logged([&] { EXPECT_EQ(Read<WStringType>(Activate(PMI(row.element), row.on)), row.expected); });
    // Stops the test on an empty log, because front() and back() below are undefined for an empty
    // vector.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Session::ClearSelection");
    // The flag on the element follows the request in each row, also for "Plain", whose reported
    // text is empty.
    EXPECT_EQ(row.element->IsActive(), row.on);
    RenderId renderId;
    // Only the first and the last call are compared when there is a render ID, which leaves the
    // calls in between open. For "Front" the last entry has to be "Renderer::IsActive(30)", so the
    // state is asked for after the change.
    if (row.element->Get3DRenderID(renderId)) {
      EXPECT_EQ(log.back(), "Renderer::IsActive(" + std::to_string(renderId.GetValue()) + ")");
    } else {
      EXPECT_EQ(log, Log{"Session::ClearSelection"});  // no renderer is asked
    }
  }
  // Checks the state that the whole sequence leaves behind: activating "Second" displaced
  // "Inspect", and the later request to switch "Inspect" off did not touch "Second".
  EXPECT_FALSE(e.inspect->IsActive());
  EXPECT_TRUE(e.second->IsActive());
}

TEST_F(ElementDisplay, ActivationAnswersWhatTheRendererShowsNotWhatWasAsked) {
  // The replacement gets the session's shared call log, as the renderer constructor asks for one.
  // From here on the session's renderer denies that anything is active.
  Session().SetRenderer(std::make_unique<DarkRenderer>(session->Session().GetSharedCallLog()));
  EXPECT_EQ(Read<WStringType>(Activate(PMI(e.front), true)), L"Deactivated");
  EXPECT_TRUE(e.front->IsActive());
}

TEST_F(ElementDisplay, ActivationFailuresInTheirOrder) {
  using support::QexContentKind;
  // Several rows break more than one condition at once, and the expected message tells which check
  // comes first. The first three return an empty holder, yet the error names the content or the
  // structure and not the element.
  const struct {
    const char* what;
    // Brings the fixture into the failing state and returns the element to activate. A plain
    // function pointer is enough because the lambdas capture nothing and get the fixture as their
    // argument.
    VizElementHolder (*arrange)(ElementDisplay&);
    std::string thrown;
    // Marks how far the command got. False means that it failed before clearing the selection.
    // True means that the selection was already gone, as for a mesh, whose kind is looked at only
    // after the clearing.
    bool selectionCleared;
  } rows[] = {
      {"no session",
       [](ElementDisplay& t) {
         t.session.reset();
         return VizElementHolder();
       },
       Expected(Failure::Runtime, "QEXContent not found."), false},
      {"no QEX content",
       [](ElementDisplay& t) {
         t.ReopenWith(QexContentKind::None);
         return VizElementHolder();
       },
       Expected(Failure::Runtime, "QEXContent not found."), false},
      {"no product structure",
       [](ElementDisplay& t) {
         t.ReopenWith(QexContentKind::WithoutProductStructure);
         return VizElementHolder();
       },
       Expected(Failure::Runtime, "QEXContent does not have a valid Product Structure."), false},
      {"no element", [](ElementDisplay& t) { return t.PMI(nullptr); },
       Expected(Failure::Runtime, "Input not a VizElement."), false},
      {"a mesh", [](ElementDisplay& t) { return t.Viz(t.e.mesh); },
       Expected(Failure::Plain, "Not a capture or an annotation view"), true},
      {"a PMI", [](ElementDisplay& t) { return t.PMI(t.e.pmi); },
       Expected(Failure::Plain, "Not a capture or an annotation view"), true},
      {"an instance", [](ElementDisplay& t) { return VizElementHolder(t.e.entry, nullptr); },
       Expected(Failure::Plain, "Not a capture or an annotation view"), true},
      {"the library refuses",
       [](ElementDisplay& t) {
         // The refusal is set through a free function and not on the session, so opening a new
         // session is not what removes it. The loop below resets it before each row.
         Tarv::Qex::SetActivationRefusal([](const ZOLVizCore::VizPMICollection&, bool) { return true; });
         return t.PMI(t.e.inspect);
       },
       Expected(Failure::Plain, "Cannot access the RenderId of the Capture/View"), true},
      {"no renderer",
       [](ElementDisplay& t) {
         // Without a renderer the activation itself still takes place. The command fails
         // afterwards, when it wants to ask for the state to report.
         t.Session().SetRenderer(nullptr);
         return t.PMI(t.e.front);
       },
       Expected(Failure::Plain, "Cannot access the renderer"), true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row needs a fresh session because earlier rows close it, swap it or remove its
    // renderer. This also has to come before the selection is made, since Session() needs an open
    // session.
    Reopen();
    Tarv::Qex::SetActivationRefusal(nullptr);
    // One entity is selected so that an empty selection afterwards can only come from the command.
    Session().SelectEntities({ZOLVizCore::EntityId(5)});
    const VizElementHolder holder = row.arrange(*this);
    // Worked out after arrange, which may have closed or exchanged the session. A session opened
    // by ReopenWith does not carry the selection made above, so the selection is compared only
    // where the structure is still loaded. The test for null comes first to guard the other two.
    const bool sessionLeft = session && session->Content() && session->ProductStructure();
    EXPECT_EQ(Thrown([&] { Activate(holder, true); }), row.thrown);
    if (sessionLeft) {
      EXPECT_EQ(Session().GetSelection().empty(), row.selectionCleared);
    }
  }
  EXPECT_TRUE(e.front->IsActive());  // the last row: activated, only the renderer was missing
}

// ---------------------------------------------------------------------------------------------
// HideAnnotationView

TEST_F(ElementDisplay, HidingAViewSetsItsFlagAndRefreshesTheSession) {
  // Hiding comes first, so that the second pass has a set flag to take back.
  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide);
    EXPECT_EQ(Logged([&] { EXPECT_TRUE(Read<BoolType>(HideView(PMI(e.front), hide))); }),
              (Log{"Session::UpdateVisibility", "Session::RefreshDisplay", "Session::RefreshAnnotationViews"}));
    // Starts with the opposite of the expected value, so a GetHidden that wrote nothing would not
    // pass by chance.
    bool flag = !hide;
    EXPECT_TRUE(e.front->GetHidden(flag));
    EXPECT_EQ(flag, hide);
  }
}

TEST_F(ElementDisplay, AFailedHidingOfAViewLeavesTheResultFalse) {
  // Uses one prepared command for all runs, not the fixture's call helper. The result property
  // lives on the command object, so it can still be read after a run that has thrown.
  auto command =
      CommandInvoker::Prepare(CommandInvoker::FindCommand(call.Root(), "HideAnnotationView"),
                              {{VizElementType::CreateWeakValue(PMI(e.front)), BoolType::CreateWeakValue(true)}, {}});
  // Fetches the property anew on each use, so it shows the result as the latest run left it.
  auto result = [&] {
    std::shared_ptr<WeakValue> value;
    command->GetReflectionInfo().GetProperties().GetPropertyValue("returnValue", value);
    return Read<BoolType>(value);
  };
  command->Run();
  ASSERT_TRUE(result());

  const struct {
    const char* what;
    VizElementHolder holder;
    std::string thrown;
  } rows[] = {
      {"a capture", PMI(e.inspect), Expected(Failure::Plain, "Not annotation view")},
      {"a mesh", Viz(e.mesh), Expected(Failure::Plain, "Not annotation view")},
      {"no element", PMI(nullptr), Expected(Failure::Plain, "Cannot access the view")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // A successful run on "Front" first puts the result back to true. Only then does a false after
    // the failing run show that the failure itself reset it.
    command->Run();
    ASSERT_TRUE(result());
    // Swaps just the view on the prepared command; the hide flag stays true from the preparation.
    ASSERT_TRUE(command->GetReflectionInfo().GetProperties().SetPropertyFrom(
        "view", VizElementType::CreateWeakValue(row.holder)));
    // The empty log shows that a refused element leads to no visibility update and no refresh.
    EXPECT_EQ(Logged([&] { EXPECT_EQ(Thrown([&] { command->Run(); }), row.thrown); }), Log{});
    EXPECT_FALSE(result());
    // Puts "Front" back, because the next row begins with a run that has to succeed.
    ASSERT_TRUE(command->GetReflectionInfo().GetProperties().SetPropertyFrom(
        "view", VizElementType::CreateWeakValue(PMI(e.front))));
  }
  // The capture was passed with hide set to true, so its untouched flag shows that the kind is
  // checked before anything is written.
  EXPECT_FALSE(Hidden(*e.inspect));
}

TEST_F(ElementDisplay, HidingAViewNeedsTheQexContentBeforeTheElement) {
  session.reset();
  const std::string missing = Expected(Failure::Runtime, "QEXContent not found.");
  // The empty holder would be an error of its own. That the missing content is reported instead
  // shows which check runs first, both without a session and with a session that has no content.
  EXPECT_EQ(Thrown([&] { HideView(VizElementHolder(), true); }), missing);
  ReopenWith(support::QexContentKind::None);
  EXPECT_EQ(Thrown([&] { HideView(VizElementHolder(), true); }), missing);
  EXPECT_EQ(session->Log().Entries(), Log{});
}

// A content without structure: no element is in the document.
TEST_F(ElementDisplay, HidingAViewRefusesAnElementWhenTheDocumentHasNoStructure) {
  // Made while its structure is loaded: the holder keeps that structure alive.
  const VizElementHolder front(e.front, nullptr);
  // Closes the session that loaded the structure, so this has to follow the making of the holder.
  // Unlike activation, hiding a view does not report the missing structure as such: it finds that
  // the element is not part of the document.
  ReopenWith(support::QexContentKind::WithoutProductStructure);
  EXPECT_EQ(Thrown([&] { HideView(front, true); }), Expected(Failure::Plain, "Input Element not in current document"));
  EXPECT_EQ(session->Log().Entries(), Log{});
}

// ---------------------------------------------------------------------------------------------
// GetVizGeometryHidden and SetVizGeometryHidden

TEST_F(ElementDisplay, GeometryHiddenReadsTheFlagAndFalseWithoutOne) {
  // The last row has no container at all and still gets an answer, so the getter works from the
  // element alone.
  const struct {
    const char* what;
    VizElementHolder holder;
    bool expected;
  } rows[] = {
      {"mesh without flag", Viz(e.mesh), false},
      {"hidden point set", Viz(e.points), true},
      {"wire without container", VizElementHolder(e.wire, nullptr), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Reading makes no session call, unlike the setter with its update and refresh.
    EXPECT_EQ(Logged([&] { EXPECT_EQ(Read<BoolType>(GetGeometryHidden(row.holder)), row.expected); }), Log{});
  }
}

TEST_F(ElementDisplay, SettingGeometryHiddenChangesTheFlagThenUpdatesVisibilityThenRefreshes) {
  // The rows run in one session: the mesh is hidden and then shown again, so the second row
  // depends on the first. Together they cover both directions and elements of either container as
  // well as the instance.
  const struct {
    const char* what;
    ZOLVizCore::VizElement* element;
    bool on;
  } rows[] = {
      {"hide a mesh", e.mesh, true},
      {"show it again", e.mesh, false},
      {"show a hidden point set", e.points, false},
      {"hide a DW mesh", e.dwMesh, true},
      {"hide an MRB DW wire", e.mrbWire, true},
      {"hide an instance", e.entry, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(Logged([&] { EXPECT_TRUE(Read<BoolType>(SetGeometryHidden(Viz(row.element), row.on))); }),
              (Log{"Session::UpdateVisibility", "Session::RefreshDisplay"}));
    // Reads the change back through the getter command, so both commands have to agree on where
    // the flag is kept for each kind of element.
    EXPECT_EQ(Read<BoolType>(GetGeometryHidden(Viz(row.element))), row.on);
  }
  // For the instance, the setter must have reached the entry's own hidden state, not just a value
  // that the getter happens to return.
  EXPECT_TRUE(e.entry->IsHidden());
}

// A failure of both geometry-hidden commands: what the getter and the setter throw for the
// holder that `arrange` makes, in a session of its own; neither reaches the session's visibility.
struct GeometryHiddenFailure {
  const char* what;
  VizElementHolder (*arrange)(ElementDisplay&);
  // The two messages are kept apart because the commands check in a different order. With an empty
  // holder and no structure, the getter names the structure and the setter the missing input.
  std::string getThrown;
  std::string setThrown;
};

void ExpectGeometryHiddenFailures(ElementDisplay& t, const std::vector<GeometryHiddenFailure>& rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    t.Reopen();
    // Both commands get the same holder in the same session. The getter goes first and the setter
    // second, each expected to throw.
    const VizElementHolder holder = row.arrange(t);
    EXPECT_EQ(Thrown([&] { t.GetGeometryHidden(holder); }), row.getThrown);
    EXPECT_EQ(Thrown([&] { t.SetGeometryHidden(holder, true); }), row.setThrown);
    // A row may have closed the session, and then there is no log to look at.
    if (t.session) {
      // Looks only for visibility updates and leaves other calls open, so it is narrower than a
      // comparison with the whole log.
      EXPECT_EQ(t.session->Log().EntriesOf("Session::UpdateVisibility"), Log{});
    }
  }
}

TEST_F(ElementDisplay, GeometryHiddenFailuresInTheirOrder) {
  using support::QexContentKind;
  const std::string noContent = Expected(Failure::Runtime, "QEXContent not found.");
  const std::vector<GeometryHiddenFailure> rows = {
      {"no session",
       [](ElementDisplay& t) {
         t.session.reset();
         return VizElementHolder();
       },
       noContent, noContent},
      {"no QEX content",
       [](ElementDisplay& t) {
         t.ReopenWith(QexContentKind::None);
         return VizElementHolder();
       },
       noContent, noContent},
      {"no product structure",
       [](ElementDisplay& t) {
         // Here the two commands part: the getter needs a valid structure before it looks at its
         // input, while the setter goes straight to the empty holder.
         t.ReopenWith(QexContentKind::WithoutProductStructure);
         return VizElementHolder();
       },
       Expected(Failure::Runtime, "QEXContent does not have a valid Product Structure."),
       Expected(Failure::Plain, "No Input Elements")},
      {"no element", [](ElementDisplay& t) { return t.Viz(nullptr); }, Expected(Failure::Plain, "No Input Element"),
       Expected(Failure::Plain, "No Input Elements")},
  };
  ExpectGeometryHiddenFailures(*this, rows);
}

// An element that outlives its structure (its value keeps the structure alive): the getter
// fails on the missing structure first, the setter refuses the element.
TEST_F(ElementDisplay, GeometryHiddenRefusesAnElementOutsideTheCurrentStructure) {
  using support::QexContentKind;
  const std::vector<GeometryHiddenFailure> rows = {
      {"no product structure, an element",
       [](ElementDisplay& t) {
         VizElementHolder mesh(t.e.mesh, nullptr);  // keeps its structure alive
         // Has to come after the holder is made, because it closes the session that t.e.mesh was
         // loaded in.
         t.ReopenWith(QexContentKind::WithoutProductStructure);
         return mesh;
       },
       Expected(Failure::Runtime, "QEXContent does not have a valid Product Structure."),
       Expected(Failure::Plain, "Input Element not in current document")},
      {"element of a replaced structure",
       [](ElementDisplay& t) {
         VizElementHolder old = t.Viz(t.e.mesh);
         // A separate Elements receives the pointers of the new structure, so t.e keeps describing
         // the replaced one. The pointers in it are not needed once the function returns.
         Elements other;
         // The session itself stays open and has a valid structure again, so the getter now passes
         // its structure check and reaches the same refusal as the setter.
         t.session->Replace(MakeStructure(other));
         return old;
       },
       Expected(Failure::Plain, "Input Element not in current document"),
       Expected(Failure::Plain, "Input Element not in current document")},
  };
  ExpectGeometryHiddenFailures(*this, rows);
}

TEST_F(ElementDisplay, ElementCommandsRefuseAnElementOfAReplacedStructureBeforeAnyChange) {
  // The new structure is written to current, so e and this copy both go on pointing at the
  // elements of the replaced one.
  const Elements old = e;
  Elements current;
  session->Replace(MakeStructure(current));
  const std::string refused = Expected(Failure::Plain, "Input Element not in current document");
  // One comparison covers all four commands. For activation this means that a foreign element is
  // refused before the selection is cleared, whereas a mesh of the current structure is refused
  // only after that.
  EXPECT_EQ(Logged([&] {
              EXPECT_EQ(Thrown([&] { Activate(PMI(old.front), true); }), refused);
              EXPECT_EQ(Thrown([&] { HideView(PMI(old.front), true); }), refused);
              EXPECT_EQ(Thrown([&] { SetGeometryHidden(Viz(old.mesh), true); }), refused);
              EXPECT_EQ(Thrown([&] { GetGeometryHidden(Viz(old.mesh)); }), refused);
            }),
            Log{});
  EXPECT_FALSE(old.front->IsActive());
  EXPECT_FALSE(Hidden(*old.front));
  EXPECT_FALSE(Hidden(*old.mesh));
  // The same elements of the current structure pass.
  EXPECT_EQ(Read<WStringType>(Activate(PMI(current.front), true)), L"Activated");
  // PMI() still takes its container from e, which belongs to the replaced structure. The call
  // passes all the same, so the refusals above depend on the element and not on the container.
  EXPECT_TRUE(Read<BoolType>(HideView(PMI(current.front), true)));
  EXPECT_TRUE(Read<BoolType>(SetGeometryHidden(Viz(current.mesh), true)));
  EXPECT_TRUE(Read<BoolType>(GetGeometryHidden(Viz(current.mesh))));
}

// ---------------------------------------------------------------------------------------------
// The results of the display commands before a run

TEST_F(ElementDisplay, ResultsReadBeforeARunAreFalseOrEmpty) {
  const auto element = VizElementType::CreateWeakValue(PMI(e.front));
  const auto instance = Tarv::Qex::VizInstanceType::CreateWeakValue(Tarv::Qex::VizInstanceHolder());
  const auto flag = BoolType::CreateWeakValue(true);
  // The commands are only prepared and not run, so the arguments just have to be of the right
  // type. An empty instance holder will do, and the file name of the last row is not used for
  // saving.
  const struct {
    const char* script;
    CommandCall arguments;
    // Chooses how the result is read: as text that must be empty, or as a Boolean that must be
    // false.
    bool text;
  } rows[] = {
      {"HighlightInstance", {{instance}, {}}, false},
      {"SetInstanceHidden", {{instance, flag}, {}}, false},
      {"ActivateCaptureOrView", {{element, flag}, {}}, true},
      {"HideAnnotationView", {{element, flag}, {}}, false},
      {"GetVizGeometryHidden", {{element}, {}}, false},
      {"SetVizGeometryHidden", {{element, flag}, {}}, false},
      {"SaveReferenceAsPart",
       {{ZOLCommandsNamespace::IntType::CreateWeakValue(1), WStringType::CreateWeakValue(L"a.qexps")}, {}},
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.script);
    // Binds the arguments and stops there. There is no Run, so the property still has the value
    // that the command object started with.
    auto command = CommandInvoker::Prepare(CommandInvoker::FindCommand(call.Root(), row.script), row.arguments);
    std::shared_ptr<WeakValue> value;
    command->GetReflectionInfo().GetProperties().GetPropertyValue("returnValue", value);
    if (row.text) {
      EXPECT_EQ(Read<WStringType>(value), L"");
    } else {
      EXPECT_FALSE(Read<BoolType>(value));
    }
  }
}

}  // namespace
