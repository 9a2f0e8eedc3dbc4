// "PickVizElement" and "PickVizInstance" through the generic call path: the three call forms
// with their argument lists and conversions, the results of each kind of hit, the instance
// paths, the refusals, and what the session sees (its selection cleared before the pick and
// given the picked entity after it).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ReflectionRows.h"
#include "TarvCore/Document.h"
#include "TarvQex/QEXContent.h"
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/Ray.h"
#include "commands/document/LoadPS.h"
#include "commands/document/PickVizElement.h"
#include "commands/document/PickVizInstance.h"
#include "module/CommandFactories.h"
#include "support/ArgNames.h"
#include "support/ExpectedReflection.h"
#include "support/Geometry.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
#include "support/ScopedSession.h"
#include "support/WarningCapture.h"
#include "types/QEXPickRayType.h"
#include "types/VizElementType.h"
#include "types/VizInstanceType.h"

namespace {

using support::Expected;
using support::Failure;
using support::NamesOf;
using support::Point3;
using support::Read;
using support::Thrown;
using Tarv::Qex::PickVizElement;
using Tarv::Qex::PickVizElementCommandBase;
using Tarv::Qex::PickVizInstance;
using Tarv::Qex::QEXPickRay;
using Tarv::Qex::QEXPickRayType;
using Tarv::Qex::VizElementHolder;
using Tarv::Qex::VizElementType;
using Tarv::Qex::VizInstanceHolder;
using Tarv::Qex::VizInstanceType;
using VizBridgeZolQex::VizProductStructure;
using VizBridgeZolQex::VizPSEntry;
using ZOLVizCore::VizElement;
using Entries = std::vector<std::string>;
using Path = std::vector<std::wstring>;

// The two texts differ only in the class they name. They are compared whole against the captured
// warnings, so a reworded message in either command fails the miss test.
const std::wstring kElementMiss = L"This pick doesn't hit any VizElement objects. The returned hit result is null.";
const std::wstring kInstanceMiss = L"This pick doesn't hit any VizInstance objects. The returned hit result is null.";

/// A QEX content that records every ray it is asked to pick with. With a scripted hit it
/// reports that hit, as the library may (an element without its instance, an instance alone);
/// otherwise it picks in its geometry.
class RecordingContent : public Tarv::Qex::QEXContent {
 public:
  // A scripted hit may leave either pointer null. PickVisual still answers true for it, which is
  // what separates a hit without an instance from a miss.
  struct Hit {
    VizElement* element;
    VizPSEntry* entry;
  };

  bool PickVisual(const ZOLVizCore::Ray& ray, VizElement*& element, VizPSEntry*& entry) const override {
    // The ray is stored before the choice between script and geometry, so LastRay also works for
    // scripted picks. An empty list proves that the command was refused before it reached the
    // content.
    rays.push_back(ray);
    if (!scripted) return QEXContent::PickVisual(ray, element, entry);
    element = scripted->element;
    entry = scripted->entry;
    return true;
  }

  std::optional<Hit> scripted;
  // PickVisual is const in the base class, so the list it appends to has to be mutable.
  mutable std::vector<ZOLVizCore::Ray> rays;
};

/// Makes a recording content holding the product structure the session's QEX content.
RecordingContent& InstallRecordingContent(support::ScopedSession& session,
                                          std::unique_ptr<VizProductStructure> productStructure) {
  auto recording = std::make_unique<RecordingContent>();
  // The reference is taken before the pointer is moved into the document. The move passes on
  // ownership but leaves the object where it is, so the reference stays good for as long as the
  // document holds this content.
  RecordingContent& content = *recording;
  content.SetProductStructure(std::move(productStructure));
  session.Session().Document()->SetContent(std::move(recording));
  return content;
}

/// The elements and entries of the scene below, by role.
struct Scene {
  // These are plain pointers into the product structure that MakeScene returns. They own nothing
  // and must not be dereferenced once that structure is gone.
  VizPSEntry* assembly;
  VizPSEntry* plate;
  VizPSEntry* sub;
  VizPSEntry* deep;
  VizPSEntry* notes;
  ZOLVizCore::VizMesh* plateMesh;
  ZOLVizCore::VizWire* deepWire;
  ZOLVizCore::VizPMI* note;
};

// Assembly "Asm" holding the part "Plate" (a 10 x 10 square at z 0, mesh entity 501, entry
// entity 601) and the sub-assembly "Sub" moved by (100, 0, 0) that holds the part "Deep" (a
// wire from (0, 0, 0) to (10, 0, 0) without entity ID); a second root "Notes" moved by
// (0, 100, 0) with a PMI triangle (entity 503).
std::unique_ptr<VizProductStructure> MakeScene(Scene& scene) {
  // Each Up() climbs one level, so the three after "Deep" lead through "Sub" and "Asm" back to the
  // top, where the second root can start. The numbers given to Viz and PMI are the container keys
  // that are filled with geometry below.
  support::ProductStructureBuilder builder;
  builder.Root(L"Asm")
      .Id(1)
      .Child(L"Plate")
      .Id(2)
      .Part()
      .Viz(1)
      .EntityId(601)
      .Up()
      .Child(L"Sub")
      .Id(3)
      .Translate(100, 0, 0)
      .EntityId(602)
      .Child(L"Deep")
      .Id(4)
      .Part()
      .Viz(2)
      .EntityId(603)
      .Up()
      .Up()
      .Up()
      .Root(L"Notes")
      .Id(5)
      .Translate(0, 100, 0)
      .PMI(3);
  scene.plateMesh = builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
  scene.plateMesh->SetEntityID(ZOLVizCore::EntityId(501));
  // The wire is given in the coordinates of "Deep". "Sub" moves it by 100 along x, so in the scene
  // it runs from x 100 to x 110. It gets no entity ID, and the selection test depends on that.
  scene.deepWire = builder.VizContainer(2).AddWire(support::LineWire({0, 0, 0}, {10, 0, 0}));
  // The move of "Notes" puts the corners at (0, 100, 0), (10, 100, 0) and (0, 110, 0) in the
  // scene.
  scene.note = builder.PMIContainer(3).AddPMI(support::TrianglePMI(L"N1", {0, 0, 0}, {10, 0, 0}, {0, 10, 0}));
  scene.note->SetEntityID(ZOLVizCore::EntityId(503));
  // The entries are looked up by instance name, so names in this scene have to stay unique. This
  // is done before Build hands the structure over to the caller.
  scene.assembly = builder.Entry(L"Asm");
  scene.plate = builder.Entry(L"Plate");
  scene.sub = builder.Entry(L"Sub");
  scene.deep = builder.Entry(L"Deep");
  scene.notes = builder.Entry(L"Notes");
  return builder.Build();
}

// QEXPickRay takes raw arrays of three doubles. Point3 fixes the length at compile time, unlike
// the vectors that the point and direction arguments carry.
QEXPickRay Ray(const Point3& point, const Point3& direction, double aperture = 0.0) {
  return QEXPickRay(point.data(), direction.data(), aperture);
}

// Rays onto the plate, across the deep wire (within 0.5), onto the note, and past everything.
const QEXPickRay kOntoPlate = Ray({5, 5, 10}, {0, 0, -1});
const QEXPickRay kAcrossWire = Ray({105, -10, 0.3}, {0, 1, 0}, 0.5);
// Relative to the moved root this is the point (1, 1), well inside the triangle with legs of 10.
const QEXPickRay kOntoNote = Ray({1, 101, 10}, {0, 0, -1});
const QEXPickRay kPastAll = Ray({500, 500, 10}, {0, 0, -1});

// These helpers wrap plain numbers in the value types that the commands declare for their
// properties, so the arguments pass through the generic call path like those of any caller.
std::shared_ptr<const WeakValue> Numbers(const std::vector<double>& numbers) {
  return ZOLCommandsNamespace::VectorOfDoubleType::CreateWeakValue(numbers);
}
std::shared_ptr<const WeakValue> Number(double number) {
  return ZOLCommandsNamespace::DoubleType::CreateWeakValue(number);
}
std::shared_ptr<const WeakValue> RayValue(const QEXPickRay& ray) { return QEXPickRayType::CreateWeakValue(ray); }

// The form ("pickRay").
CommandCall WithRay(const QEXPickRay& ray) { return {{RayValue(ray)}, {}}; }
// The form ("point", "direction", "aperture").
CommandCall WithPoint(const std::vector<double>& point, const std::vector<double>& direction, double aperture = 0.0) {
  // The positional order must match the argument list "point", "direction", "aperture". The
  // aperture is passed even when it is 0, because three positional values are what selects this
  // form.
  return {{Numbers(point), Numbers(direction), Number(aperture)}, {}};
}

// This builds the library's ray, the type the session holds and the content receives, as opposed
// to the command's own QEXPickRay.
ZOLVizCore::Ray SessionRay(const Point3& point, const Point3& direction, double aperture = 0.0) {
  return ZOLVizCore::Ray(point.data(), direction.data(), aperture);
}

// Members are initialized in the order of their declaration. The initializer of content uses both
// session and scene, so these two have to stay declared above it.
struct Picks : ::testing::Test {
  support::ScopedSession session;
  Scene scene{};
  RecordingContent* content = nullptr;
  support::QexCommandCall call;

  // Installing the content may itself leave entries in the session's log. Clearing it here means
  // that a test sees just the calls its own picks cause.
  Picks() : content(&InstallRecordingContent(session, MakeScene(scene))) { session.Log().Clear(); }

  // With the default argument this is the form without arguments, which takes its ray from the
  // session.
  VizElementHolder Element(const CommandCall& arguments = {}) const {
    return Read<VizElementType>(call("PickVizElement", arguments));
  }
  VizInstanceHolder Instance(const CommandCall& arguments = {}) const {
    return Read<VizInstanceType>(call("PickVizInstance", arguments));
  }
  // The ray of the last pick, as the content received it.
  const ZOLVizCore::Ray& LastRay() const { return content->rays.back(); }
  Entries SessionCalls() const { return session.Log().EntriesOf("Session::"); }
  // A command of that script name, filled by the generic path but not run.
  std::shared_ptr<CommandBase> Prepared(const char* script, const CommandCall& arguments) const {
    // The command is returned unrun, so a test can change its pick ray after the arguments are
    // filled in, run it more than once, or look at its members after a refusal.
    return CommandInvoker::Prepare(CommandInvoker::FindCommand(call.Root(), script), arguments);
  }
};

// Origin and direction are compared as floats: a value such as 0.3 has no exact binary form, and
// its float and double versions differ. The aperture is compared as a double.
void ExpectRay(const ZOLVizCore::Ray& ray, const Point3& origin, const Point3& direction, double aperture) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(ray.origin[i], static_cast<float>(origin[static_cast<std::size_t>(i)])) << "origin " << i;
    EXPECT_FLOAT_EQ(ray.direction[i], static_cast<float>(direction[static_cast<std::size_t>(i)])) << "direction " << i;
  }
  EXPECT_DOUBLE_EQ(ray.aperture, aperture);
}

TEST_F(Picks, EachFormPicksWithItsOwnRay) {
  // The session's ray has an aperture of 9, more than enough to reach the wire 0.3 away. A null
  // element in the rows without an aperture therefore shows that this 9 is not used.
  session.Session().SetInteractivePickRay(SessionRay({105, -10, 0.3}, {0, 1, 0}, 9.0));
  // These values by name describe a ray that passes all geometry. A form that wrongly used them
  // would miss where the note is expected. In the last row a miss is expected anyway, so there the
  // recorded origin (105 rather than 500) tells the two rays apart.
  const auto onePoint = Numbers({500, 500, 10});
  const auto oneDirection = Numbers({0, 0, -1});
  const struct {
    const char* label;
    CommandCall arguments;
    VizElement* element;
    Point3 origin, direction;
    double aperture;
    bool asksTheSession;
  } rows[] = {
      {"pickRay", WithRay(kOntoPlate), scene.plateMesh, {5, 5, 10}, {0, 0, -1}, 0.0, false},
      // No conversion: point, direction and aperture given by name are not used.
      {"pickRay, other values by name",
       {{RayValue(kOntoNote)}, {{"point", onePoint}, {"direction", oneDirection}, {"aperture", Number(3)}}},
       scene.note,
       {1, 101, 10},
       {0, 0, -1},
       0.0,
       false},
      {"point, direction, aperture",
       WithPoint({1, 101, 10}, {0, 0, -1}, 0.25),
       scene.note,
       {1, 101, 10},
       {0, 0, -1},
       0.25,
       false},
      // The conversion replaces a pick ray given by name.
      {"point, direction, aperture and a ray by name",
       {{Numbers({5, 5, 10}), Numbers({0, 0, -1}), Number(0)}, {{"pickRay", RayValue(kPastAll)}}},
       scene.plateMesh,
       {5, 5, 10},
       {0, 0, -1},
       0.0,
       false},
      // The session's ray passes 0.3 from the wire: it hits with the command's aperture (0
      // unless given), not with the ray's own.
      {"no argument", {}, nullptr, {105, -10, 0.3}, {0, 1, 0}, 0.0, true},
      {"no argument, aperture by name",
       {{}, {{"aperture", Number(0.5)}}},
       scene.deepWire,
       {105, -10, 0.3},
       {0, 1, 0},
       0.5,
       true},
      {"no argument, point and direction by name",
       {{}, {{"point", onePoint}, {"direction", oneDirection}}},
       nullptr,
       {105, -10, 0.3},
       {0, 1, 0},
       0.0,
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    session.Log().Clear();
    // The pick has to come before the check of LastRay, which reads the end of the recorded list
    // and needs at least one entry.
    const VizElementHolder picked = Element(row.arguments);
    EXPECT_EQ(picked.element, row.element);
    ExpectRay(LastRay(), row.origin, row.direction, row.aperture);
    // The session is asked for its ray once in the form without arguments and not at all in the
    // others, even when they are given extra values by name.
    EXPECT_EQ(session.Log().EntriesOf("Session::FillPickRay").size(), row.asksTheSession ? 1u : 0u);
  }
}

TEST_F(Picks, EachArgumentListCarriesItsConversion) {
  // One command class is enough here, since the selectors compared below are static methods of the
  // base that both commands share.
  const auto command = Tarv::Qex::CreateCommand<PickVizInstance>();
  const auto& lists = command->GetReflectionInfo().GetArgLists();
  // A fatal assertion, because the lines below index into the list.
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(NamesOf(lists[0].names), (std::vector<std::string>{"pickRay"}));
  // A null conversion means the pick ray is used just as it was given. The other two lists name a
  // selector, and the position of each list decides which one belongs to it.
  EXPECT_EQ(lists[0].conversion, nullptr);
  EXPECT_EQ(NamesOf(lists[1].names), (std::vector<std::string>{"point", "direction", "aperture"}));
  EXPECT_EQ(lists[1].conversion, &PickVizElementCommandBase::SetPointDirectionApertureToPickRayOverload);
  EXPECT_TRUE(lists[2].names.empty());
  EXPECT_EQ(lists[2].conversion, &PickVizElementCommandBase::SetNoArgsToPickRayOverload);
}

TEST_F(Picks, ElementHitsCarryTheirInstancesContainer) {
  const struct {
    const char* label;
    QEXPickRay ray;
    VizElement* element;
    ZOLVizCore::AVizContainer* container;
  } rows[] = {
      {"mesh", kOntoPlate, scene.plateMesh, scene.plate->GetVizContainer()},
      {"wire two levels down", kAcrossWire, scene.deepWire, scene.deep->GetVizContainer()},
      {"PMI", kOntoNote, scene.note, scene.notes->GetVizPMIContainer()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    // The holder's container is that of the instance that was hit. The wire, for example, lies two
    // levels below the root and still reports the container of "Deep", not one of "Sub" or "Asm".
    const VizElementHolder picked = Element(WithRay(row.ray));
    EXPECT_EQ(picked.element, row.element);
    // Without this check a null container in the table would match a null container in the result,
    // and the row would pass without proving anything.
    ASSERT_NE(row.container, nullptr);
    EXPECT_EQ(picked.container, row.container);
  }
}

TEST_F(Picks, InstanceHitsCarryTheirProductStructureAndPathFromTheRoot) {
  const struct {
    const char* label;
    QEXPickRay ray;
    VizPSEntry* entry;
    Path path;
  } rows[] = {
      {"two levels", kOntoPlate, scene.plate, {L"Asm", L"Plate"}},
      {"three levels", kAcrossWire, scene.deep, {L"Asm", L"Sub", L"Deep"}},
      {"second root", kOntoNote, scene.notes, {L"Notes"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    // The path runs from the root down to the hit entry and includes both ends. For a hit on a
    // root, such as "Notes", it is that single name.
    const VizInstanceHolder picked = Instance(WithRay(row.ray));
    EXPECT_EQ(picked.entry, row.entry);
    EXPECT_EQ(picked.productStructure, session.ProductStructure());
    EXPECT_EQ(picked.path, row.path);
  }
}

TEST_F(Picks, AMissWarnsWithTheKindAndGivesNullOrKeepsTheResult) {
  // The capture has to be in place before the first pick, or the warnings would not be recorded.
  support::WarningCapture warnings;
  const VizElementHolder element = Element(WithRay(kPastAll));
  EXPECT_EQ(element.element, nullptr);
  EXPECT_EQ(element.container, nullptr);
  const VizInstanceHolder instance = Instance(WithRay(kPastAll));
  EXPECT_EQ(instance.entry, nullptr);
  EXPECT_EQ(instance.productStructure, nullptr);
  EXPECT_TRUE(instance.path.empty());
  EXPECT_EQ(warnings.Warnings(), (std::vector<std::pair<std::wstring, int>>{{kElementMiss, 0}, {kInstanceMiss, 0}}));

  // Run again after a hit, "PickVizElement" overwrites its result and "PickVizInstance" keeps it.
  for (const char* script : {"PickVizElement", "PickVizInstance"}) {
    SCOPED_TRACE(script);
    const auto command = Prepared(script, WithRay(kOntoPlate));
    command->Run();
    // The command was prepared with the "pickRay" form, which has no conversion. The ray set here
    // is therefore the one the second run uses; in the other forms the conversion would replace it
    // at the run.
    static_cast<PickVizElementCommandBase&>(*command).SetPickRay(kPastAll);
    command->Run();
    std::shared_ptr<WeakValue> result;
    // The result is read through the reflected property, the way a generic caller gets it, so the
    // same code serves both commands although their result types differ.
    command->GetReflectionInfo().GetProperties().GetPropertyValue("returnValue", result);
    if (std::string(script) == "PickVizElement") {
      EXPECT_EQ(Read<VizElementType>(result).element, nullptr);
    } else {
      EXPECT_EQ(Read<VizInstanceType>(result).entry, scene.plate);
      EXPECT_EQ(Read<VizInstanceType>(result).path, (Path{L"Asm", L"Plate"}));
    }
  }
  // Two warnings come from the first two picks and one from the second run of each command. The
  // two hits in between add none.
  EXPECT_EQ(warnings.Warnings().size(), 4u);
}

TEST_F(Picks, AnElementWithoutItsInstanceHasNoContainerAndLeavesTheInstanceResult) {
  support::WarningCapture warnings;
  // The ray passes all geometry, so whatever is found can only come from the script. The element
  // is set and its entry is null.
  content->scripted = RecordingContent::Hit{scene.note, nullptr};
  const VizElementHolder element = Element(WithRay(kPastAll));
  EXPECT_EQ(element.element, scene.note);
  EXPECT_EQ(element.container, nullptr);
  const VizInstanceHolder instance = Instance(WithRay(kPastAll));
  EXPECT_EQ(instance.entry, nullptr);
  EXPECT_EQ(instance.productStructure, nullptr);
  EXPECT_TRUE(warnings.Warnings().empty());  // a hit, though without an instance
  // Entity 503 is the note's own ID, so the selection needs no instance when an element was hit.
  EXPECT_EQ(session.Session().GetSelection(), (std::vector<ZOLVizCore::EntityId>{ZOLVizCore::EntityId(503)}));
}

// When just an entry is hit, it stands in as the picked element. Its container is the first one
// present in the order visualization, PMI, part: "All" has the three and gives the first,
// "PmiAndPart" gives the PMI container, and "None" gives null.
TEST(PickEntryOnly, TheEntryIsTheElementWithItsFirstContainer) {
  support::ProductStructureBuilder builder;
  builder.Root(L"All")
      .Viz(1)
      .PMI(2)
      .PartData(3)
      .EntityId(71)
      .Up()
      .Root(L"PmiAndPart")
      .PMI(2)
      .PartData(3)
      .Up()
      .Root(L"PartOnly")
      .PartData(3)
      .Up()
      .Root(L"None")
      .Up();
  // The pointers are held as the common base type, which is what the holder's container is
  // compared with. Containers 2 and 3 are shared by several roots, so the rows differ in which
  // containers an entry has, not in the containers themselves.
  ZOLVizCore::AVizContainer* viz = &builder.VizContainer(1);
  ZOLVizCore::AVizContainer* pmi = &builder.PMIContainer(2);
  ZOLVizCore::AVizContainer* part = &builder.PartContainer(3);
  const struct {
    const wchar_t* name;
    ZOLVizCore::AVizContainer* container;
  } rows[] = {{L"All", viz}, {L"PmiAndPart", pmi}, {L"PartOnly", part}, {L"None", nullptr}};
  std::vector<VizPSEntry*> entries;
  // The entries are collected while the builder still has the structure. The order follows the
  // table, so entries[i] belongs to rows[i] in the loop below.
  for (const auto& row : rows) entries.push_back(builder.Entry(row.name));

  support::ScopedSession session;
  RecordingContent& content = InstallRecordingContent(session, builder.Build());
  support::QexCommandCall call;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    content.scripted = RecordingContent::Hit{nullptr, entries[i]};
    const VizElementHolder element = Read<VizElementType>(call("PickVizElement", WithRay(kPastAll)));
    // This comparison works because an entry is itself a VizElement. The element result can
    // therefore hold it directly, with no separate kind of result for entries.
    EXPECT_EQ(element.element, entries[i]);
    EXPECT_EQ(element.container, rows[i].container);
    const VizInstanceHolder instance = Read<VizInstanceType>(call("PickVizInstance", WithRay(kPastAll)));
    EXPECT_EQ(instance.entry, entries[i]);
    EXPECT_EQ(instance.path, Path{rows[i].name});
  }
  // The entry's own entity ID is selected when no element was hit.
  content.scripted = RecordingContent::Hit{nullptr, entries[0]};
  call("PickVizElement", WithRay(kPastAll));
  EXPECT_EQ(session.Session().GetSelection(), (std::vector<ZOLVizCore::EntityId>{ZOLVizCore::EntityId(71)}));
}

TEST_F(Picks, AnEntryUnderNoRootGetsAnEmptyPath) {
  // The entry belongs to the structure but is never added to a parent, so a search that starts at
  // the roots cannot reach it. The entry and the structure are still reported; just the path stays
  // empty.
  VizPSEntry* loose = session.ProductStructure()->CreateEntry();
  loose->SetInstanceName(L"Loose");
  content->scripted = RecordingContent::Hit{nullptr, loose};
  const VizInstanceHolder picked = Instance(WithRay(kPastAll));
  EXPECT_EQ(picked.entry, loose);
  EXPECT_EQ(picked.productStructure, session.ProductStructure());
  EXPECT_TRUE(picked.path.empty());
}

TEST(PickInstancePath, DepthFirstPreOrderBelowPartsTooFirstMatchInChildOrder) {
  // "Shared" is a child of "Deep" (under the first root, below a part) and of the second root:
  // the pre-order search finds it below the first root, although it lies higher in the second.
  support::ProductStructureBuilder builder;
  // The null root and the null child make the search step over gaps in both lists. After "Deep",
  // three Up() calls climb through "Part" and "First" to the top, and "Second" becomes the third
  // root, at index 2.
  builder.NullRoot().Root(L"First").NullChild().Child(L"Part").Part().Child(L"Deep").Up().Up().Up().Root(L"Second");
  VizPSEntry* shared = builder.Get().CreateEntry();
  shared->SetInstanceName(L"Shared");
  // The same entry is given two parents. The path {Second, Shared} would be shorter, but "First"
  // comes earlier in the list and its whole subtree is searched before "Second" is looked at.
  builder.Entry(L"Deep")->AddChild(shared);
  builder.Entry(L"Second")->AddChild(shared);

  support::ScopedSession session;
  RecordingContent& content = InstallRecordingContent(session, builder.Build());
  support::QexCommandCall call;
  content.scripted = RecordingContent::Hit{nullptr, shared};
  EXPECT_EQ(Read<VizInstanceType>(call("PickVizInstance", WithRay(kPastAll))).path,
            (Path{L"First", L"Part", L"Deep", L"Shared"}));

  // The search itself: from a node that does not lead to the target, the node's name is
  // appended and false returned; from the target itself, its own name.
  Path path{L"Before"};
  // Index 2 is "Second", after the null root and "First". A failed search still changes the path:
  // {Before} becomes {Before, Second}, without the child "Shared". A caller that reuses the path
  // after a false answer has to clear it, as is done below.
  EXPECT_FALSE(PickVizInstance::FindInstancePath(session.ProductStructure()->GetChildren()[2], nullptr, path));
  EXPECT_EQ(path, (Path{L"Before", L"Second"}));
  path.clear();
  EXPECT_TRUE(PickVizInstance::FindInstancePath(shared, shared, path));
  EXPECT_EQ(path, Path{L"Shared"});
}

TEST(PickInstancePath, AHundredThousandLevelsDeep) {
  // The search walks with a stack of its own and copies the path once, so the path of the
  // deepest of 100,000 levels costs linear time and no call stack.
  constexpr int kDepth = 100'000;
  support::ProductStructureBuilder builder;
  builder.Root(L"L0");
  // Each Child call moves down into the new entry and no Up() follows, so the names form a single
  // chain from L0 to L99999. The mesh is attached to the last one.
  for (int i = 1; i < kDepth; ++i) builder.Child(L"L" + std::to_wstring(i));
  builder.Viz(1);
  builder.VizContainer(1).AddMesh(support::SquareMesh(0, 0, 10, 10, 0));
  // This session has its usual content rather than a recording one, so the hit is found in the
  // geometry and not scripted.
  support::ScopedSession session(builder.Build());
  support::QexCommandCall call;
  const VizInstanceHolder picked = Read<VizInstanceType>(call("PickVizInstance", WithRay(kOntoPlate)));
  // A fatal assertion, because the checks below read the ends of the path and its element 12345.
  ASSERT_EQ(picked.path.size(), static_cast<std::size_t>(kDepth));
  EXPECT_EQ(picked.path.front(), L"L0");
  EXPECT_EQ(picked.path[12345], L"L12345");
  EXPECT_EQ(picked.path.back(), L"L" + std::to_wstring(kDepth - 1));
}

TEST_F(Picks, NumbersBeyondTheThirdAreIgnored) {
  // The point has five numbers and the direction four. The extra 99, -7 and 4 must not reach the
  // ray, which the check of the recorded ray confirms.
  EXPECT_EQ(Element(WithPoint({5, 5, 10, 99, -7}, {0, 0, -1, 4})).element, scene.plateMesh);
  ExpectRay(LastRay(), {5, 5, 10}, {0, 0, -1}, 0.0);
}

TEST_F(Picks, FewerThanThreeNumbersOrAZeroDirectionAreRefusedBeforeAnythingChanges) {
  // A zero direction can also come from the session. The row without arguments meets this ray and
  // must be refused with the same message as a zero direction given as an argument.
  session.Session().SetInteractivePickRay(SessionRay({1, 2, 3}, {0, 0, 0}));
  // In the row with the direction {0, 0, 0, 5} the length is taken from the first three numbers,
  // so the 5 does not rescue it. Messages about the count of numbers carry the command's name in
  // front; the one about zero length does not.
  const struct {
    const char* label;
    CommandCall arguments;
    bool named;  // the message is led by the command's name, as every argument error is
    std::string message;
  } rows[] = {
      {"two numbers for the point", WithPoint({1, 2}, {0, 0, -1}), true,
       "argument \"point\" must hold three numbers (x, y, z); it holds 2"},
      {"no number for the point", WithPoint({}, {0, 0, -1}), true,
       "argument \"point\" must hold three numbers (x, y, z); it holds 0"},
      {"one number for the direction", WithPoint({1, 2, 3}, {1}), true,
       "argument \"direction\" must hold three numbers (x, y, z); it holds 1"},
      {"zero direction", WithPoint({1, 2, 3}, {0, 0, 0, 5}), false, "direction has zero length"},
      {"zero direction of the session's ray", {}, false, "direction has zero length"},
  };
  for (const char* script : {"PickVizElement", "PickVizInstance"}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(script) + ": " + row.label);
      session.Log().Clear();
      const auto command = Prepared(script, row.arguments);
      auto& pick = static_cast<PickVizElementCommandBase&>(*command);
      // The ray onto the note serves as a marker. It is set after the arguments are filled in and
      // before the run, so finding it afterwards shows that the refused conversion did not write
      // the pick ray.
      pick.SetPickRay(kOntoNote);
      const std::string message = row.named ? std::string(script) + ": " + row.message : row.message;
      EXPECT_EQ(Thrown([&] { command->Run(); }), Expected(Failure::InvalidArgument, message));
      double point[3];
      pick.GetPickRay().GetPoint(point);
      // The y value 101 occurs in no row's arguments and not in the session's ray, so it can only
      // come from the marker.
      EXPECT_EQ(point[1], 101.0);  // the pick ray is kept
      // Asking the session for its ray is the one call allowed before a refusal. A ClearSelection
      // entry here would mean that the user's selection was lost to a call with bad arguments.
      for (const std::string& entry : SessionCalls()) EXPECT_EQ(entry.rfind("Session::FillPickRay", 0), 0u) << entry;
    }
  }
  // Five rows for each of two commands make ten refused runs, and none of them reached the pick.
  EXPECT_TRUE(content->rays.empty());
}

TEST_F(Picks, WithoutTheSessionsRayTheDefaultOrTheGivenRayIsUsed) {
  // With no ray from the session, the form without arguments leaves the command's pick ray as it
  // is: the default one, or one given by name.
  session.Session().SetInteractivePickRay(std::nullopt);
  // The default ray runs from the origin toward +x, along which the deep wire lies.
  EXPECT_EQ(Element().element, scene.deepWire);
  ExpectRay(LastRay(), {0, 0, 0}, {1, 0, 0}, 0.0);
  // The ray by name comes with no positional value, so the session is asked first. It has none to
  // give, and the named ray is used with its own aperture of 0.5.
  EXPECT_EQ(Instance({{}, {{"pickRay", RayValue(kAcrossWire)}}}).entry, scene.deep);
  ExpectRay(LastRay(), {105, -10, 0.3}, {0, 1, 0}, 0.5);
  // An aperture by name does not touch a kept ray.
  EXPECT_EQ(Element({{}, {{"pickRay", RayValue(kOntoPlate)}, {"aperture", Number(2)}}}).element, scene.plateMesh);
  // The aperture stays at the plate ray's 0 and does not become the 2 given by name. With a ray
  // from the session the same name does count, as the table of call forms shows.
  ExpectRay(LastRay(), {5, 5, 10}, {0, 0, -1}, 0.0);
}

TEST_F(Picks, TheSelectionIsClearedBeforeThePickAndGivenThePickedEntityAfterIt) {
  // This ray is used by the last row alone, the one without arguments, and leads to the plate mesh
  // with entity 501.
  session.Session().SetInteractivePickRay(SessionRay({5, 5, 10}, {0, 0, -1}));
  const struct {
    const char* label;
    const char* script;
    CommandCall arguments;
    Entries calls;
  } rows[] = {
      {"mesh with an entity",
       "PickVizElement",
       WithRay(kOntoPlate),
       {"Session::ClearSelection", "Session::SelectEntities(501)"}},
      // The element's ID is selected even when it has none; its instance's is not taken.
      {"wire without an entity",
       "PickVizInstance",
       WithRay(kAcrossWire),
       {"Session::ClearSelection", "Session::SelectEntities(-)"}},
      {"miss", "PickVizInstance", WithRay(kPastAll), {"Session::ClearSelection", "Session::SelectEntities()"}},
      {"the session's ray",
       "PickVizElement",
       {},
       {"Session::FillPickRay(true)", "Session::ClearSelection", "Session::SelectEntities(501)"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    session.Log().Clear();
    call(row.script, row.arguments);
    // The whole list is compared, so order and number of calls both count. On a miss the selection
    // is still set, with an empty list, and the session's ray is asked for before the selection is
    // cleared.
    EXPECT_EQ(SessionCalls(), row.calls);
  }
  // The last row picks the plate mesh, so its entity alone remains. The selections of earlier rows
  // do not add up.
  EXPECT_EQ(session.Session().GetSelection(), (std::vector<ZOLVizCore::EntityId>{ZOLVizCore::EntityId(501)}));
}

TEST_F(Picks, APickAfterTheStructureWasReplacedPicksInTheCurrentOne) {
  const VizInstanceHolder before = Instance(WithRay(kOntoPlate));
  // The replacement has the same shape and names but its own entries and meshes, so the results
  // can be told apart by address alone.
  Scene replacement{};
  VizProductStructure* current = session.Replace(MakeScene(replacement));
  const VizInstanceHolder after = Instance(WithRay(kOntoPlate));
  EXPECT_EQ(after.entry, replacement.plate);
  EXPECT_EQ(after.productStructure, current);
  // The old entry is compared as an address and not dereferenced, since its structure is no longer
  // the current one.
  EXPECT_NE(after.entry, before.entry);
  EXPECT_EQ(Element(WithRay(kOntoPlate)).element, replacement.plateMesh);
}

TEST(PickRefusals, WithoutASessionContentOrProductStructure) {
  support::QexCommandCall call;
  const struct {
    // The checks run in a fixed order: session, then content, then product structure. The
    // selection is cleared between the first and the second, so a pick without usable content
    // still empties it.
    std::optional<support::QexContentKind> content;  // none: no session at all
    Failure kind;
    const char* message;
    Entries calls;  // of the session, when there is one
  } rows[] = {
      {std::nullopt, Failure::Runtime, "No session found.", {}},
      {support::QexContentKind::None, Failure::Runtime, "QEXContent not found.", {"Session::ClearSelection"}},
      {support::QexContentKind::Foreign, Failure::Runtime, "QEXContent not found.", {"Session::ClearSelection"}},
      {support::QexContentKind::WithoutProductStructure,
       Failure::Runtime,
       "QEXContent does not have a valid Product Structure.",
       {"Session::ClearSelection"}},
  };
  // The three forms have 1, 3 and 0 positional values, and the trace text uses that count to name
  // the form. Their arguments are valid, so a refusal can only be about the session or its
  // content.
  const CommandCall forms[] = {WithRay(kOntoPlate), WithPoint({1, 2, 3}, {0, 0, 1}), {}};
  for (const auto& row : rows) {
    // The session lives for one row and ends with it, so rows do not affect each other. In the
    // first row the pointer stays null and the commands find no session.
    std::unique_ptr<support::ScopedSession> session;
    if (row.content) session = std::make_unique<support::ScopedSession>(*row.content);
    for (const char* script : {"PickVizElement", "PickVizInstance"}) {
      for (const CommandCall& form : forms) {
        SCOPED_TRACE(std::string(script) + " with " + std::to_string(form.positional.size()) +
                     " arguments: " + row.message);
        if (session) session->Log().Clear();
        EXPECT_EQ(Thrown([&] { call(script, form); }), Expected(row.kind, row.message));
        if (!session) continue;
        Entries calls = session->Log().EntriesOf("Session::");
        if (form.positional.empty()) calls.erase(calls.begin());  // the form with no argument asks for the ray first
        // Once the request for the ray is taken off, the three forms must leave the same calls, so
        // the conversion makes no difference to what happens after it.
        EXPECT_EQ(calls, row.calls);
      }
    }
  }
}

TEST(PickRefusals, WithoutASessionThePickRayIsKept) {
  support::QexCommandCall call;
  // The arguments are valid and would give a ray starting at (1, 2, 3). As the session is looked
  // for before the ray is replaced, the default start (0, 0, 0) is what remains.
  const auto command = CommandInvoker::Prepare(CommandInvoker::FindCommand(call.Root(), "PickVizElement"),
                                               WithPoint({1, 2, 3}, {0, 0, 1}));
  EXPECT_EQ(Thrown([&] { command->Run(); }), Expected(Failure::Runtime, "No session found."));
  double point[3];
  static_cast<const PickVizElementCommandBase&>(*command).GetPickRay().GetPoint(point);
  EXPECT_EQ((std::vector<double>{point[0], point[1], point[2]}), (std::vector<double>{0, 0, 0}));
}

TEST(PickSelectors, RefuseANullCommandAndACommandOfAnotherClass) {
  // LoadPS is a command that does not derive from the pick base. The selectors receive a general
  // command pointer, so they have to check the class themselves before they touch any member.
  const auto other = Tarv::Qex::CreateCommand<Tarv::Qex::LoadPS>();
  for (auto selector : {&PickVizElementCommandBase::SetPointDirectionApertureToPickRayOverload,
                        &PickVizElementCommandBase::SetNoArgsToPickRayOverload}) {
    // Null and a wrong class are told apart by their messages, though both are reported as an
    // invalid argument.
    EXPECT_EQ(Thrown([&] { selector(nullptr); }),
              Expected(Failure::InvalidArgument, "null command pointer in argument conversion static method"));
    EXPECT_EQ(Thrown([&] { selector(other.get()); }),
              Expected(Failure::InvalidArgument, "invalid command type pointer in argument conversion method"));
  }
}

TEST(PickThunks, TheBasesThunksServeBothCommandsAndNoOther) {
  for (const auto& command :
       {Tarv::Qex::CreateCommand<PickVizElement>(), Tarv::Qex::CreateCommand<PickVizInstance>()}) {
    // The static accessors take the general command pointer and serve both classes through their
    // shared base. The direction is left unset on purpose of the check at the end: setting the
    // other three must not fill it.
    PickVizElementCommandBase::SetPointStatic(command.get(), {1, 2, 3});
    PickVizElementCommandBase::SetApertureStatic(command.get(), 0.75);
    PickVizElementCommandBase::SetPickRayStatic(command.get(), kOntoNote);
    EXPECT_EQ(PickVizElementCommandBase::GetPointStatic(command.get()), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(PickVizElementCommandBase::GetApertureStatic(command.get()), 0.75);
    EXPECT_EQ(PickVizElementCommandBase::GetPickRayStatic(command.get()).point[1], 101.0);
    EXPECT_TRUE(PickVizElementCommandBase::GetDirectionStatic(command.get()).empty());
  }
  const auto other = Tarv::Qex::CreateCommand<Tarv::Qex::LoadPS>();
  // Getters and setters refuse a foreign command with different messages, so one of each is tried.
  EXPECT_EQ(Thrown([&] { PickVizElementCommandBase::GetPickRayStatic(other.get()); }),
            Expected(Failure::InvalidArgument, "invalid command type pointer in get static method"));
  EXPECT_EQ(Thrown([&] { PickVizElementCommandBase::SetApertureStatic(other.get(), 1.0); }),
            Expected(Failure::InvalidArgument, "invalid command type pointer in set static method"));
}

TEST(PickDefaults, MembersAndResultsAfterConstruction) {
  const auto element = Tarv::Qex::CreateCommand<PickVizElement>();
  const auto instance = Tarv::Qex::CreateCommand<PickVizInstance>();
  for (const auto& command : {element, instance}) {
    const auto& pick = static_cast<const PickVizElementCommandBase&>(*command);
    const QEXPickRay ray = pick.GetPickRay();
    // The default ray starts at the origin and points along +x. Its direction is not zero, so a
    // command with an untouched ray is not refused for zero length.
    EXPECT_EQ((std::vector<double>{ray.point[0], ray.point[1], ray.point[2], ray.dir[0], ray.dir[1], ray.dir[2],
                                   ray.aperture}),
              (std::vector<double>{0, 0, 0, 1, 0, 0, 0}));
    // Point and direction start out empty, not as three zeros. Converting them unset would
    // therefore be refused for holding 0 numbers.
    EXPECT_TRUE(pick.GetPoint().empty());
    EXPECT_TRUE(pick.GetDirection().empty());
    EXPECT_EQ(pick.GetAperture(), 0.0);
  }
  EXPECT_EQ(static_cast<const PickVizElement&>(*element).GetReturnValue().element, nullptr);
  EXPECT_EQ(static_cast<const PickVizInstance&>(*instance).GetReturnValue().entry, nullptr);
  // The size is asked through the general command pointer and must be that of the full class,
  // including its own result, not that of the shared base.
  EXPECT_EQ(element->SizeOf(), sizeof(PickVizElement));
  EXPECT_EQ(instance->SizeOf(), sizeof(PickVizInstance));
}

}  // namespace

// The unnamed namespace is closed before this function and opened again after it, which gives the
// function external linkage. Moving it inside would hide it from other translation units.
std::vector<support::ExpectedCommand> PickCommandRows() {
  using support::In;
  using support::Result;
  // The properties and the argument lists of the base, then each command's texts and result.
  const auto pick = [](std::string script, std::wstring description, std::string resultType,
                       std::wstring resultDescription) -> support::ExpectedCommand {
    // The order of the rows matters: the four inputs come first and the result last. The argument
    // lists follow the order the command registers them in: "pickRay" first, then the list of
    // three names, then the empty one for a call without arguments.
    return {std::move(script),
            std::move(description),
            {In("pickRay", QEXPickRayType::GetName(), L"The pick ray."),
             In("point", ZOLCommandsNamespace::VectorOfDoubleType::GetName(), L"The pick ray start point."),
             In("direction", ZOLCommandsNamespace::VectorOfDoubleType::GetName(), L"The pick ray direction."),
             In("aperture", ZOLCommandsNamespace::DoubleType::GetName(), L"The pick ray aperture."),
             Result(std::move(resultType), std::move(resultDescription))},
            {"pickRay"},
            "QEX",
            {{"point", "direction", "aperture"}, {}}};
  };
  // The two commands differ in script name, description, result type and result text. Everything
  // else comes from the lambda, so a change to a shared property is made once.
  return {
      pick("PickVizElement", L"Returns a pick result containing the first QEX visu element hit by the ray.",
           VizElementType::GetName(), L"The pick result."),
      pick("PickVizInstance", L"Returns a pick result containing the first Product Structure Instance hit by the ray.",
           VizInstanceType::GetName(), L"The pick Instance."),
  };
}

namespace {

TEST(PickReflection, PropertiesOfTheBaseThenTheCommandsTextsAndResult) {
  const support::QexCommandCall call;
  for (const support::ExpectedCommand& expected : PickCommandRows()) support::ExpectRegistered(call.Root(), expected);
}

TEST(PickCopies, CopyMemberByMember) {
  const auto original = Tarv::Qex::CreateCommand<PickVizElement>();
  auto& pick = static_cast<PickVizElementCommandBase&>(*original);
  pick.SetPickRay(kOntoNote);
  pick.SetPoint({1, 2, 3});
  pick.SetDirection({4, 5, 6});
  pick.SetAperture(0.5);
  // No session exists in this test, yet the selector does not fail, and the ray checked below is
  // still the one set above. Choosing a conversion thus leaves the ray alone; the session is
  // needed when the command runs.
  PickVizElementCommandBase::SetNoArgsToPickRayOverload(original.get());
  const PickVizElement copy(static_cast<const PickVizElement&>(*original));
  EXPECT_EQ(copy.GetPickRay().point[1], 101.0);
  EXPECT_EQ(copy.GetPoint(), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(copy.GetDirection(), (std::vector<double>{4, 5, 6}));
  EXPECT_EQ(copy.GetAperture(), 0.5);
  const auto target = Tarv::Qex::CreateCommand<PickVizElement>();
  auto& assigned = static_cast<PickVizElementCommandBase&>(*target);
  // The assignment goes through references to the base, so it copies the shared members and not
  // the result held by the derived class.
  assigned = pick;
  EXPECT_EQ(assigned.GetDirection(), (std::vector<double>{4, 5, 6}));
  EXPECT_EQ(assigned.GetAperture(), 0.5);
}

}  // namespace
