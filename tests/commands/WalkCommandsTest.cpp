// The product-structure walks through the generic call path: pre-order and paths, the
// skipping of parts' children and of null entries, reference IDs of both kinds, and depths
// that no recursive walk would survive.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "support/MissingProductStructure.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
#include "support/ScopedSession.h"
#include "types/VizInstanceType.h"
#include "types/VizVectorTypes.h"

namespace {

using support::Expected;
using support::Failure;
using support::Read;
using support::Thrown;
using Tarv::Qex::VectorOfVizInstanceType;
using Tarv::Qex::VizInstanceHolder;
using Tarv::Qex::VizInstanceType;
using ZOLCommandsNamespace::IntType;
using ZOLCommandsNamespace::VectorOfIntType;
using ZOLCommandsNamespace::WStringType;
using Paths = std::vector<std::vector<std::wstring>>;

// A (no container) holds the part B (visualization 5), whose own child B1 a walk into parts
// would find, and the assembly C (part container 6 and visualization 7) holding the part D
// (part container 6); null entries sit among the top level and A's children.
std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakeAssembly() {
  // Child goes down one level and Up climbs back, and the calls in between describe the entry
  // reached last. The two calls of Up after B1 leave B1 and then B, so the null child and C land
  // below A. A missing Up would hang C below the part B, where GetInstances does not look.
  return support::ProductStructureBuilder()
      .NullRoot()
      .Root(L"A")
      .Id(1)
      .Reference(L"RefA")
      .Child(L"B")
      .Id(2)
      .Part()
      .Viz(5)
      .Reference(L"RefB")
      .Child(L"B1")
      .Id(99)
      .Viz(5)
      .Reference(L"RefB1")
      .Up()
      .Up()
      .NullChild()
      .Child(L"C")
      .Id(3)
      .PartData(6)
      .Viz(7)
      .Reference(L"RefC")
      .Child(L"D")
      .Id(4)
      .Part()
      .PartData(6)
      .Reference(L"RefD")
      .Up()
      .Up()
      .Up()
      .Build();
}

struct Walks : ::testing::Test {
  support::ScopedSession session{MakeAssembly()};
  support::QexCommandCall call;

  std::vector<VizInstanceHolder> Instances(const CommandCall& arguments = {}) const {
    return Read<VectorOfVizInstanceType>(call("GetInstances", arguments));
  }
  std::vector<VizInstanceHolder> Children(const CommandCall& arguments = {}) const {
    return Read<VectorOfVizInstanceType>(call("GetInstanceChildren", arguments));
  }
  // Reduces the holders to their paths, so that one comparison covers the selection, the order and
  // the names of all ancestors.
  static Paths PathsOf(const std::vector<VizInstanceHolder>& holders) {
    Paths paths;
    for (const auto& holder : holders) paths.push_back(holder.path);
    return paths;
  }
  // Pairs a real entry with a path of the caller's choice; the two need not agree, and some tests
  // use that. The entry is looked up through GetInstances, so the name must be A, B, C or D. B1
  // lies below a part and would leave the entry null, which GetInstanceChildren takes as the top
  // level.
  VizInstanceHolder Holder(const std::wstring& name, std::vector<std::wstring> path) const {
    VizInstanceHolder holder(nullptr, session.ProductStructure());
    for (const auto& found : Instances())
      if (found.entry->GetInstanceName() == name) holder.entry = found.entry;
    holder.path = std::move(path);
    return holder;
  }
  // The overloads choose the argument by type: a holder becomes the instance, an int the refid,
  // each as the one positional argument.
  static CommandCall With(const VizInstanceHolder& holder) { return {{VizInstanceType::CreateWeakValue(holder)}, {}}; }
  static CommandCall With(int refid) { return {{IntType::CreateWeakValue(refid)}, {}}; }
};

TEST_F(Walks, GetInstancesListsEveryInstanceInPreOrderWithItsPath) {
  const auto holders = Instances();
  // B1 is missing since its parent B is a part, and the null root and A's null child leave neither
  // an empty path nor a gap.
  EXPECT_EQ(PathsOf(holders), (Paths{{L"A"}, {L"A", L"B"}, {L"A", L"C"}, {L"A", L"C", L"D"}}));
  for (const auto& holder : holders) {
    // A null entry has to end the test here, because the next line dereferences it.
    ASSERT_NE(holder.entry, nullptr);
    EXPECT_EQ(holder.entry->GetInstanceName(), holder.path.back());
    EXPECT_EQ(holder.productStructure, session.ProductStructure());
  }
  // The default refid is the same as leaving the argument out, and as any negative refid.
  EXPECT_EQ(PathsOf(Instances(With(-999))), PathsOf(holders));
  // Together with -999 above and -5 below, this shows that the sign decides and not one particular
  // number; the last call also passes the refid by name.
  EXPECT_EQ(PathsOf(Instances(With(-1))), PathsOf(holders));
  EXPECT_EQ(PathsOf(Instances({{}, {{"refid", IntType::CreateWeakValue(-5)}}})), PathsOf(holders));
}

// The filter picks entries but does not steer the walk. For refid 6, A counts as 0 and C as 7, so
// neither is listed, yet D below them is found, and its path still names both.
TEST_F(Walks, GetInstancesSelectsByTheContainersReferenceId) {
  const struct {
    int refid;
    Paths expected;
  } rows[] = {
      {5, {{L"A", L"B"}}},        // B1 matches too, but lies below a part
      {7, {{L"A", L"C"}}},        // the visualization container wins over the part container
      {6, {{L"A", L"C", L"D"}}},  // D has only its part container
      {0, {{L"A"}}},              // no container at all counts as 0
      {42, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.refid);
    EXPECT_EQ(PathsOf(Instances({{}, {{"refid", IntType::CreateWeakValue(row.refid)}}})), row.expected);
  }
}

TEST(WalkReferenceIds, GetInstancesComparesTheContainersOwnReferenceIdNotItsKey) {
  support::ProductStructureBuilder builder;
  // The key is 5 and the reference ID 55, and Viz(5) below ties E to the container by key. With
  // two different numbers the test can tell which one GetInstances compares: 55 finds E, 5 finds
  // nothing.
  builder.VizContainer(5, 55);
  support::ScopedSession session(builder.Root(L"E").Viz(5).Up().Build());
  support::QexCommandCall call;
  EXPECT_EQ(Read<VectorOfVizInstanceType>(call("GetInstances", {{IntType::CreateWeakValue(55)}, {}})).size(), 1u);
  EXPECT_TRUE(Read<VectorOfVizInstanceType>(call("GetInstances", {{IntType::CreateWeakValue(5)}, {}})).empty());
}

TEST_F(Walks, GetInstanceChildrenListsOneLevelBelowTheInstanceOrTheTopLevel) {
  // Only direct children are listed, so D below C is absent, and the null child between B and C is
  // passed over.
  EXPECT_EQ(PathsOf(Children(With(Holder(L"A", {L"A"})))), (Paths{{L"A", L"B"}, {L"A", L"C"}}));
  EXPECT_EQ(PathsOf(Children()), (Paths{{L"A"}}));
  // A holder without entry stands for the top level, whatever its product structure.
  EXPECT_EQ(PathsOf(Children(With(VizInstanceHolder()))), (Paths{{L"A"}}));
  // This holder has a product structure but no entry, the one above has neither; the missing entry
  // alone decides.
  EXPECT_EQ(PathsOf(Children(With(VizInstanceHolder(nullptr, session.ProductStructure())))), (Paths{{L"A"}}));
  // The child's path is the holder's own path with its name, and a part's children are listed.
  EXPECT_EQ(PathsOf(Children(With(Holder(L"A", {})))), (Paths{{L"B"}, {L"C"}}));
  // The path {X, B} does not exist in the assembly. It is taken as given and extended by B1, so
  // the result relies on the caller's path and not on a search for the entry's real position. B is
  // a part, which stops GetInstances but not this command.
  EXPECT_EQ(PathsOf(Children(With(Holder(L"B", {L"X", L"B"})))), (Paths{{L"X", L"B", L"B1"}}));
  // An instance without children gives an empty list, not a failure.
  EXPECT_TRUE(Children(With(Holder(L"D", {L"D"}))).empty());
}

TEST_F(Walks, GetInstanceChildrenRefusesAnInstanceOfAnotherDocument) {
  // The holder has to be taken before Replace, so that it still refers to the structure that is
  // swapped out.
  const VizInstanceHolder stale = Holder(L"A", {L"A"});
  // The new assembly has the same names and IDs as the old one. The refusal below therefore
  // depends on which structure the holder belongs to, not on what it contains.
  session.Replace(MakeAssembly());
  EXPECT_EQ(Thrown([&] { Children(With(stale)); }), Expected(Failure::Plain, "Input Instance not in current document"));
  VizInstanceHolder foreignEntry = Holder(L"A", {L"A"});
  // The entry is from the current document this time, and only the structure pointer is cleared.
  // With an entry present, a null structure is refused as well; without an entry it would not
  // matter.
  foreignEntry.productStructure = nullptr;
  EXPECT_EQ(Thrown([&] { Children(With(foreignEntry)); }),
            Expected(Failure::Plain, "Input Instance not in current document"));
}

TEST_F(Walks, GetReferencesListsTheEntryIdsOutsidePartsOnceAscending) {
  // The IDs of A, B, C and D are 1 to 4. The part B is itself counted, but its child B1 with ID 99
  // is not.
  EXPECT_EQ(Read<VectorOfIntType>(call("GetReferences")), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Walks, GetReferenceNameSearchesIntoPartsAndAnswersEmptyForNoMatch) {
  const struct {
    int refid;
    const wchar_t* expected;
  } rows[] = {{99, L"RefB1"}, {3, L"RefC"}, {4, L"RefD"}, {1000, L""}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.refid);
    // ID 99 belongs to B1 below the part B, so this lookup finds an entry that GetReferences
    // leaves out. No entry has ID 1000, and the answer is an empty string rather than a failure.
    EXPECT_EQ(Read<WStringType>(call("GetReferenceName", With(row.refid))), row.expected);
  }
}

TEST_F(Walks, ListResultsGrowWithEveryRunOfOneCommandObject) {
  for (const auto& [script, perRun] : {std::pair{"GetInstances", 4u}, std::pair{"GetReferences", 4u}}) {
    SCOPED_TRACE(script);
    // The command is prepared once outside the call helper, so that both runs use the same object
    // and the same result property.
    auto command = CommandInvoker::Prepare(CommandInvoker::FindCommand(call.Root(), script), {});
    command->Run();
    command->Run();
    std::shared_ptr<WeakValue> result;
    command->GetReflectionInfo().GetProperties().GetPropertyValue("returnValue", result);
    // The list pointer must be checked before it is dereferenced for its size.
    ASSERT_TRUE(result->GetList());
    // Four entries per run add up to 8. For GetReferences this means that IDs are unique within
    // one run only: the second run appends 1 to 4 again.
    EXPECT_EQ(result->GetList()->size(), 2 * perRun);
  }
}

// Five entries give three numbers. 2^32 + 5 keeps its low 32 bits, which are 5, and 2^31 becomes
// the smallest int.
TEST(WalkReferenceIds, EntryIdsAreTheirLowThirtyTwoBitsAsSignedInts) {
  support::ScopedSession session(support::ProductStructureBuilder()
                                     .Root(L"X")
                                     .Id((std::uint64_t{1} << 32) + 5)
                                     .Up()
                                     .Root(L"Y")
                                     .Id(std::uint64_t{1} << 31)
                                     .Up()
                                     .Root(L"Z")
                                     .Id(5)
                                     .Up()
                                     .Root(L"V")
                                     .Id(7)
                                     .Up()
                                     .Root(L"W")
                                     .Id(7)
                                     .Up()
                                     .Build());
  support::QexCommandCall call;
  // Duplicates are dropped after the cut to 32 bits, or else X and Z would both give 5. The order
  // is that of signed ints, so Y's negative number comes first although Y is the second root.
  EXPECT_EQ(Read<VectorOfIntType>(call("GetReferences")), (std::vector<int>{std::numeric_limits<int>::min(), 5, 7}));
}

// Unlike GetReferences, this lookup compares all 64 bits of the entry ID, so several entries here
// are near misses placed ahead of the right one.
TEST(WalkReferenceIds, GetReferenceNameWidensTheRefidWithItsSignAndTakesTheFirstInPreOrder) {
  support::ScopedSession session(support::ProductStructureBuilder()
                                     .Root(L"Low")
                                     .Id(0xFFFFFFFFu)
                                     .Reference(L"low bits only")
                                     .Up()
                                     .Root(L"Big")
                                     .Id((std::uint64_t{1} << 32) + 5)
                                     .Reference(L"big")
                                     .Up()
                                     .Root(L"S")
                                     .Part()
                                     .Id(8)
                                     .Child(L"T")
                                     .Id(50)
                                     .Reference(L"deep, below a part")
                                     .Up()
                                     .Up()
                                     .Root(L"U")
                                     .Id(50)
                                     .Reference(L"later sibling")
                                     .Up()
                                     .Root(L"Five")
                                     .Id(5)
                                     .Reference(L"five")
                                     .Up()
                                     .Root(L"Max")
                                     .Id(std::numeric_limits<std::uint64_t>::max())
                                     .Reference(L"max")
                                     .Up()
                                     .Build());
  support::QexCommandCall call;
  auto name = [&](int refid) {
    return Read<WStringType>(call("GetReferenceName", {{IntType::CreateWeakValue(refid)}, {}}));
  };
  // With its sign, -1 widens to 2^64 - 1, the ID of Max. Without the sign it would be 4294967295
  // and give the name of Low, the first root.
  EXPECT_EQ(name(-1), L"max");
  // T and U both have ID 50. T lies deeper, but its parent S comes before U, so pre-order reaches
  // T first; a walk level by level would answer with U.
  EXPECT_EQ(name(50), L"deep, below a part");
  // Big comes earlier and has the same low 32 bits, 2^32 + 5 against 5, so a comparison of the low
  // bits alone would answer "big".
  EXPECT_EQ(name(5), L"five");
}

TEST(WalkImportedReferences, AreTheKeysOfAllThreeContainerMapsOnceAscending) {
  support::ProductStructureBuilder builder;
  // Key 3 is added ahead of key 1, and again below as a visualization container, so the expected
  // list shows both the sorting and the single mention across the maps.
  builder.PartContainer(3);
  builder.PartContainer(1);
  builder.VizContainer(2);
  builder.VizContainer(3);
  builder.PMIContainer(7);
  builder.VizContainer(4, 40);   // the key counts, not the container's reference ID
  builder.NullPMIContainer(11);  // a key without container counts too
  support::ScopedSession session(builder.Build());
  support::QexCommandCall call;
  EXPECT_EQ(Read<VectorOfIntType>(call("GetImportedReferences")), (std::vector<int>{1, 2, 3, 4, 7, 11}));
}

TEST(WalkEmptyStructure, GivesEmptyResults) {
  // One null root is still a product structure, so the commands succeed with empty results instead
  // of failing as they do without a structure.
  support::ScopedSession session(support::ProductStructureBuilder().NullRoot().Build());
  support::QexCommandCall call;
  for (const char* script : {"GetInstances", "GetInstanceChildren"})
    EXPECT_TRUE(Read<VectorOfVizInstanceType>(call(script)).empty()) << script;
  for (const char* script : {"GetReferences", "GetImportedReferences"})
    EXPECT_TRUE(Read<VectorOfIntType>(call(script)).empty()) << script;
  // Refid 0 is no special case here: with no entry to match, the name is empty.
  EXPECT_EQ(Read<WStringType>(call("GetReferenceName", {{IntType::CreateWeakValue(0)}, {}})), L"");
}

// A chain of `depth` assemblies, entry i with ID i and a one-character name of its own (short
// enough to need no allocation), the last one with the reference name "Deepest".
std::wstring LevelName(int level) { return std::wstring(1, static_cast<wchar_t>(0x4E00 + level)); }

std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakeChain(int depth) {
  support::ProductStructureBuilder builder;
  builder.Root(LevelName(0)).Id(0);
  // There is no Up in the loop, so each Child lands below the one before and the chain grows by
  // one level per step.
  for (int i = 1; i < depth; ++i) builder.Child(LevelName(i)).Id(static_cast<std::uint64_t>(i));
  // The builder still stands on the last entry, so the name goes to the deepest level and to no
  // other.
  builder.Reference(L"Deepest");
  return builder.Build();
}

TEST(WalkDepth, ReferenceWalksGoDownAHundredThousandLevels) {
  constexpr int kDepth = 100'000;
  support::ScopedSession session(MakeChain(kDepth));
  support::QexCommandCall call;
  const std::vector<int> ids = Read<VectorOfIntType>(call("GetReferences"));
  // The size is asserted first, because front and back need a list that is not empty.
  ASSERT_EQ(ids.size(), static_cast<std::size_t>(kDepth));
  EXPECT_EQ(ids.front(), 0);
  EXPECT_EQ(ids.back(), kDepth - 1);
  // Only the entry with ID 99999 has this name, so the answer proves that the search got to the
  // bottom of the chain.
  EXPECT_EQ(Read<WStringType>(call("GetReferenceName", {{IntType::CreateWeakValue(kDepth - 1)}, {}})), L"Deepest");
}

TEST(WalkDepth, GetInstancesGivesEachOfTwoThousandLevelsItsWholePath) {
  // Path lengths add up with depth: level i has i + 1 names, which makes 2,001,000 names for 2,000
  // levels. At the 100,000 levels of the test above it would be about five thousand million, so
  // take care when raising this number.
  constexpr int kDepth = 2'000;
  support::ScopedSession session(MakeChain(kDepth));
  support::QexCommandCall call;
  const auto holders = Read<VectorOfVizInstanceType>(call("GetInstances"));
  ASSERT_EQ(holders.size(), static_cast<std::size_t>(kDepth));
  // The samples are the top, its child, a level in the middle and the last one; checking every
  // path in full would repeat the quadratic work.
  for (const std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{999}, holders.size() - 1}) {
    // The length must hold before front and back are read, as an empty path has neither. For i =
    // 999 it is 1000 names, from LevelName(0) to LevelName(999).
    ASSERT_EQ(holders[i].path.size(), i + 1);
    EXPECT_EQ(holders[i].path.front(), LevelName(0));
    EXPECT_EQ(holders[i].path.back(), LevelName(static_cast<int>(i)));
  }
}

// No session is opened here; the helper below sets up each way of lacking a product structure and
// passes the message that goes with it.
TEST(WalkCommands, FailWithoutAProductStructure) {
  support::QexCommandCall call;
  const struct {
    const char* script;
    CommandCall arguments;
  } commands[] = {
      {"GetInstances", {}},
      {"GetInstanceChildren", {}},
      // The document is asked before the instance is looked at.
      {"GetInstanceChildren", {{VizInstanceType::CreateWeakValue(VizInstanceHolder())}, {}}},
      {"GetReferences", {}},
      {"GetReferenceName", {{IntType::CreateWeakValue(1)}, {}}},
      {"GetImportedReferences", {}},
  };
  support::ForEachMissingProductStructure([&](const std::string& message) {
    // Each command has to fail with the same kind and message, with or without arguments, so a new
    // walk command needs just one more row.
    for (const auto& command : commands)
      EXPECT_EQ(Thrown([&] { call(command.script, command.arguments); }), Expected(Failure::Runtime, message))
          << command.script;
  });
}

}  // namespace
