// The visualization listings through the generic call path: every container in ascending key
// order by default and for any negative refid, the containers' own reference IDs as the filter,
// the first container only for captures and views, null elements kept in their place, the
// geometry lists in their order, and the failures of the content access.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/VizPMICollection.h"
#include "support/MissingProductStructure.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
#include "support/ScopedPlatformState.h"
#include "support/ScopedSession.h"
#include "types/VizVectorTypes.h"

namespace {

using support::Expected;
using support::Failure;
using support::Read;
using support::Thrown;
using Tarv::Qex::VectorOfVizElementType;
using Tarv::Qex::VizElementHolder;
using ZOLCommandsNamespace::IntType;
using Listed = std::vector<std::string>;

// An element of kind E whose visual ID names it in the expectations.
template <class E>
std::unique_ptr<E> Named(const std::wstring& name) {
  auto element = std::make_unique<E>();
  element->SetVisualID(name);
  return element;
}

// PMI containers by key (reference ID in parentheses): -3 (12), 1 (0, the root level), 2 (7),
// 3 null, 4 (7 again), 5 (9, empty). Visualization containers: 1 (0), 2 (6), 6 (6), 8 (8) with
// every list, 9 null.
std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakeListings() {
  using namespace ZOLVizCore;
  support::ProductStructureBuilder builder;
  VizPMIContainer& negative = builder.PMIContainer(-3, 12);
  negative.AddCapture(Named<VizCapture>(L"Cn"));
  negative.AddView(Named<VizView>(L"Vn"));
  negative.AddPMI(Named<VizPMI>(L"Pn"));
  VizPMIContainer& root = builder.PMIContainer(1, 0);
  root.AddCapture(Named<VizCapture>(L"C0"));
  root.AddView(Named<VizView>(L"V0"));
  root.AddPMI(Named<VizPMI>(L"P0"));
  VizPMIContainer& seven = builder.PMIContainer(2, 7);
  seven.AddCapture(Named<VizCapture>(L"C7a"));
  // The null sits between two named captures, so "2/null" between "2/C7a" and "2/C7b" shows both
  // that it is kept and that it keeps its place.
  seven.AddCapture(nullptr);
  seven.AddCapture(Named<VizCapture>(L"C7b"));
  seven.AddView(Named<VizView>(L"V7a"));
  seven.AddPMI(Named<VizPMI>(L"P7a"));
  seven.AddPMI(nullptr);
  builder.NullPMIContainer(3);
  VizPMIContainer& sevenAgain = builder.PMIContainer(4, 7);
  // Key 4 repeats reference 7, so "4/C7c" turns up under refid 7 as soon as a capture listing goes
  // on past its first match at key 2.
  sevenAgain.AddCapture(Named<VizCapture>(L"C7c"));
  sevenAgain.AddView(Named<VizView>(L"V7b"));
  sevenAgain.AddPMI(Named<VizPMI>(L"P7b"));
  builder.PMIContainer(5, 9);

  builder.VizContainer(1, 0).AddMesh(Named<VizMesh>(L"M0"));
  // Containers 2 and 6 share reference 6, so refid 6 has to gather "2/W2" first and then the
  // elements of container 6.
  builder.VizContainer(2, 6).AddWire(Named<VizWire>(L"W2"));
  VizContainer& six = builder.VizContainer(6, 6);
  six.AddPointSet(Named<VizPointSet>(L"S6"));
  // The argument true puts an element in the DW list of its kind; the suffix "dw" in a name marks
  // such an element.
  six.AddWire(Named<VizWire>(L"W6dw"), true);
  six.AddMesh(Named<VizMesh>(L"M6"));
  VizContainer& eight = builder.VizContainer(8, 8);
  // Each kind gets its DW element before the plain one here, and point sets come before meshes.
  // The expected run from "8/M8" to "8/S8dw" therefore cannot result from the order of these
  // calls.
  eight.AddPointSet(Named<VizPointSet>(L"S8dw"), true);
  eight.AddPointSet(Named<VizPointSet>(L"S8"));
  eight.AddWire(Named<VizWire>(L"W8dw"), true);
  eight.AddWire(Named<VizWire>(L"W8"));
  // This null goes into the DW mesh list ahead of M8dw, hence "8/null" after the plain mesh "8/M8"
  // and before "8/M8dw".
  eight.AddMesh(nullptr, true);
  eight.AddMesh(Named<VizMesh>(L"M8dw"), true);
  eight.AddMesh(Named<VizMesh>(L"M8"));
  builder.NullVizContainer(9);
  return builder.Build();
}

// The number before the slash is the container's key, not its reference ID: -3 stands for
// reference 12 and comes first because keys sort as signed numbers. Keys 3 (null) and 5 (empty)
// add nothing.
const Listed kAllCaptures = {"-3/Cn", "1/C0", "2/C7a", "2/null", "2/C7b", "4/C7c"};
const Listed kAllViews = {"-3/Vn", "1/V0", "2/V7a", "4/V7b"};
const Listed kAllPMI = {"-3/Pn", "1/P0", "2/P7a", "2/null", "4/P7b"};
// Within one container the order is meshes, wires, point sets, and for each kind the plain list
// before the DW list. Containers are finished one by one, so "2/W2" precedes "6/M6" although wires
// rank after meshes.
const Listed kAllGeometry = {"1/M0",   "2/W2",   "6/M6", "6/W6dw", "6/S6", "8/M8",
                             "8/null", "8/M8dw", "8/W8", "8/W8dw", "8/S8", "8/S8dw"};

// Members are built in the order of declaration and destroyed in reverse, so the platform state is
// in place before the session opens and outlives it. Keep that order when adding members.
struct Listings : ::testing::Test {
  support::ScopedPlatformState state;
  support::ScopedSession session{MakeListings()};
  support::QexCommandCall call;

  // Each holder as "<key of its container>/<visual ID of its element>" ("null" for none).
  Listed Describe(const std::vector<VizElementHolder>& holders) const {
    // A holder carries just a pointer to its container, so the map turns addresses back into keys.
    // PMI and visualization containers can share one map because their addresses differ, even
    // where both kinds use the same key, such as 1.
    std::map<const ZOLVizCore::AVizContainer*, int> keys;
    for (const auto& [key, container] : session.ProductStructure()->GetAllVizPMIContainers()) keys[container] = key;
    for (const auto& [key, container] : session.ProductStructure()->GetAllVizContainers()) keys[container] = key;
    Listed described;
    for (const VizElementHolder& holder : holders) {
      const auto key = keys.find(holder.container);
      // A container that the current product structure does not hold gives "?", which matches no
      // expectation and so fails the comparison with a readable text instead of stopping here.
      std::string text = key == keys.end() ? "?" : std::to_string(key->second);
      std::string name = "null";
      if (holder.element) {
        const std::wstring visualId = holder.element->GetVisualID();
        // Each wide character is narrowed to one char, which keeps the names intact as long as
        // they are plain ASCII; new elements in MakeListings need such names too.
        name.assign(visualId.begin(), visualId.end());
      }
      text.append("/").append(name);
      described.push_back(std::move(text));
    }
    return described;
  }

  Listed List(const std::string& command, const CommandCall& arguments = {}) const {
    return Describe(Read<VectorOfVizElementType>(call(command, arguments)));
  }
};

// The first brace of a CommandCall holds the positional arguments, the second the pairs of name
// and value.
CommandCall Positional(int refid) { return {{IntType::CreateWeakValue(refid)}, {}}; }
CommandCall ByName(int refid) { return {{}, {{"refid", IntType::CreateWeakValue(refid)}}}; }

TEST_F(Listings, WithoutArgumentAndForAnyNegativeRefidEveryContainerIsListedInKeyOrder) {
  const struct {
    const char* command;
    const Listed& expected;
  } rows[] = {{"GetVizCaptures", kAllCaptures},
              {"GetVizViews", kAllViews},
              {"GetVizPMIList", kAllPMI},
              {"GetVizGeometry", kAllGeometry}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.command);
    EXPECT_EQ(List(row.command), row.expected);
    // The values cover both defaults, -1 and -999, and one that is the default of none of these
    // commands, so a check against a single special number would not pass.
    for (int refid : {-1, -5, -999}) {
      SCOPED_TRACE(refid);
      EXPECT_EQ(List(row.command, ByName(refid)), row.expected);
    }
  }
}

// The rows for refid 7 show the difference between the commands: captures and views end with key
// 2, while the PMI list goes on to key 4. Refid 4 is a key but nobody's reference ID, so it gives
// an empty list rather than a failure.
TEST_F(Listings, ARefidSelectsByTheContainersReferenceIdAndCapturesAndViewsTakeTheFirstContainerOnly) {
  const struct {
    const char* command;
    int refid;
    Listed expected;
  } rows[] = {
      {"GetVizCaptures", 0, {"1/C0"}},                      // the root level only
      {"GetVizCaptures", 7, {"2/C7a", "2/null", "2/C7b"}},  // key 4 has reference 7 too
      {"GetVizCaptures", 12, {"-3/Cn"}},
      {"GetVizCaptures", 9, {}},  // a matching container with nothing in it
      {"GetVizCaptures", 4, {}},  // the key is not compared
      {"GetVizViews", 0, {"1/V0"}},
      {"GetVizViews", 7, {"2/V7a"}},
      {"GetVizViews", 42, {}},
      {"GetVizPMIList", 0, {"1/P0"}},
      {"GetVizPMIList", 7, {"2/P7a", "2/null", "4/P7b"}},  // every container of reference 7
      {"GetVizPMIList", 4, {}},
      {"GetVizGeometry", 0, {"1/M0"}},
      {"GetVizGeometry", 6, {"2/W2", "6/M6", "6/W6dw", "6/S6"}},  // never stops early
      {"GetVizGeometry", 8, {"8/M8", "8/null", "8/M8dw", "8/W8", "8/W8dw", "8/S8", "8/S8dw"}},
      {"GetVizGeometry", 9, {}},  // the null container
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.command) + " " + std::to_string(row.refid));
    EXPECT_EQ(List(row.command, ByName(row.refid)), row.expected);
    // Captures, views and geometry also take "refid" as their one positional argument.
    if (std::string(row.command) != "GetVizPMIList") {
      // GetVizPMIList is left out because a positional refid makes it throw, as a later test
      // checks.
      EXPECT_EQ(List(row.command, Positional(row.refid)), row.expected);
    }
  }
}

TEST_F(Listings, AFreshCommandsRefidIsMinusOneOrForTheGeometryMinusNineHundredNinetyNine) {
  const struct {
    const char* command;
    int refid;
  } rows[] = {{"GetVizCaptures", -1},   {"GetVizViews", -1},      {"GetVizPMIList", -1},
              {"GetVizGeometry", -999}, {"GetVizDataReport", -1}, {"GetVizDataStatistics", -1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.command);
    // The command is prepared without arguments and never run, so the property read below still
    // has the value the command started with.
    auto command = call.Prepare(row.command);
    std::shared_ptr<WeakValue> refid;
    command->GetReflectionInfo().GetProperties().GetPropertyValue("refid", refid);
    EXPECT_EQ(Read<IntType>(refid), row.refid);
  }
}

TEST_F(Listings, GetVizPMIListTakesItsRefidByNameOnly) {
  // Searching backwards from position 0 can match at the very start only, so a result of 0 means
  // that the text begins with this prefix. The rest of the message is left open.
  EXPECT_EQ(Thrown([&] { call("GetVizPMIList", Positional(7)); }).rfind("invalid_argument: ", 0), 0u);
}

// Container 6 holds one point set, one wire in its DW list and one mesh, added in that order.
TEST_F(Listings, TheGeometryListsComeInTheOrderMeshWirePointSetAllWithTheirContainer) {
  // Refid 6 matches keys 2 and 6, so four holders are due: the wire of container 2, then mesh,
  // wire and point set of container 6.
  const auto holders = Read<VectorOfVizElementType>(call("GetVizGeometry", Positional(6)));
  const auto& containers = session.ProductStructure()->GetAllVizContainers();
  const struct {
    const ZOLVizCore::AVizContainer* container;
    const char* kind;
  } expected[] = {{containers.at(2), "Wire"},
                  {containers.at(6), "Mesh"},
                  {containers.at(6), "Wire"},
                  {containers.at(6), "PointSet"}};
  // The size has to be asserted first, since the loop indexes the expected rows by the position of
  // the holder.
  ASSERT_EQ(holders.size(), std::size(expected));
  for (std::size_t i = 0; i < holders.size(); ++i) {
    SCOPED_TRACE(i);
    // Containers are compared by address: the holder must point to the very object in the product
    // structure's map.
    EXPECT_EQ(holders[i].container, expected[i].container);
    ASSERT_NE(holders[i].element, nullptr);
    EXPECT_EQ(holders[i].element->GetTypeID(), expected[i].kind);
  }
}

TEST_F(Listings, ARunAppendsToTheResultOfItsCommandObject) {
  for (const auto& [script, perRun] :
       {std::pair{"GetVizCaptures", kAllCaptures.size()}, std::pair{"GetVizGeometry", kAllGeometry.size()}}) {
    SCOPED_TRACE(script);
    auto command = call.Prepare(script);
    command->Run();
    command->Run();
    // Nothing is cleared between runs: 6 captures become 12 and 12 geometry entries become 24.
    // Whoever wants a single listing needs a freshly prepared command.
    EXPECT_EQ(Read<VectorOfVizElementType>(support::ResultOf(*command)).size(), 2 * perRun);
  }
}

// This is a plain test without the Listings fixture, because that fixture opens a session with a
// product structure.
TEST(ListingsWithoutProductStructure, FailBeforeListingAndAnEmptyStructureListsNothing) {
  support::ScopedPlatformState state;
  support::QexCommandCall call;
  const char* commands[] = {"GetVizCaptures", "GetVizViews", "GetVizPMIList", "GetVizGeometry"};
  support::ForEachMissingProductStructure([&](const std::string& message) {
    for (const char* command : commands) {
      EXPECT_EQ(Thrown([&] { call(command); }), Expected(Failure::Runtime, message)) << command;
      // A refid makes no difference: the missing structure is reported with the same message
      // before any container is compared.
      EXPECT_EQ(Thrown([&] { call(command, ByName(7)); }), Expected(Failure::Runtime, message)) << command;
    }
  });
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    // The structure exists here but has no containers, so the result is an empty list and not the
    // failure above. Each command gets a session of its own, which ends with its loop pass.
    support::ScopedSession empty(support::ProductStructureBuilder().Build());
    EXPECT_TRUE(Read<VectorOfVizElementType>(call(command)).empty());
  }
}

}  // namespace
