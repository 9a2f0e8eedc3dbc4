// The instance queries through the generic call path: each one's result, the shared instance
// check with its order of messages (over every query that RootCommands.def lists), and each
// query's own failure.
#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ZOLCommands/Color24Type.h"
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/VizTransf.h"
#include "support/ListedMembers.h"
#include "support/MissingProductStructure.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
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
using ZOLCommandsNamespace::Color24;
using ZOLCommandsNamespace::Color24Type;
using ZOLCommandsNamespace::IntType;
using ZOLCommandsNamespace::VectorOfVectorOfDoubleType;
using ZOLCommandsNamespace::WStringType;

// The instance queries as the root list declares them: its members whose argument is an
// instance, so that a query added to the list is checked here too.
std::vector<std::string> AllQueries() {
  std::vector<std::string> queries;
  support::ForEachListedMember([&queries](auto row, const std::string&, const char* name) {
    using Row = typename decltype(row)::type;
    if (std::is_same_v<Tarv::Qex::ArgumentOf<Row>, Tarv::Qex::InstanceArgument>) queries.push_back(name);
  });
  return queries;
}

// "Full" has every property: colour (10, 20, 30) with alpha 128, the three flags, a reference
// name, both a visualization container (7) and a part container (8), a placement. "Bare" has
// none of them. "PartOnly" has a colour without alpha and only a part container (9).
std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakeStructure() {
  ZOLVizCore::VizTransf placement;
  const double affine[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  placement.SetAffine(affine);
  placement.SetTranslation(5, 6, 7);
  return support::ProductStructureBuilder()
      .Root(L"Full")
      .Reference(L"Bolt")
      .Color(10, 20, 30)
      .Alpha(128)
      .Hidden()
      .Suppressed()
      .Part()
      .Viz(7)
      .PartData(8)
      .Transform(placement)
      .Up()
      .Root(L"Bare")
      .Up()
      .Root(L"PartOnly")
      .Color(1, 2, 3)
      .PartData(9)
      .Translate(5, 6, 7)
      .Up()
      .Build();
}

struct InstanceQueries : ::testing::Test {
  support::ScopedSession session{MakeStructure()};
  support::QexCommandCall call;

  VizInstanceHolder Holder(const std::wstring& name, std::vector<std::wstring> path = {}) const {
    for (VizBridgeZolQex::VizPSEntry* entry : session.ProductStructure()->GetChildren())
      if (entry->GetInstanceName() == name) {
        VizInstanceHolder holder(entry, session.ProductStructure());
        holder.path = std::move(path);
        return holder;
      }
    ADD_FAILURE() << "no instance " << std::string(name.begin(), name.end());
    return {};
  }
  std::shared_ptr<WeakValue> Query(const std::string& scriptName, const VizInstanceHolder& holder) const {
    return call(scriptName, {{VizInstanceType::CreateWeakValue(holder)}, {}});
  }
};

TEST_F(InstanceQueries, FlagQueriesAnswerTheirOwnFlag) {
  struct Row {
    const char* script;
    const wchar_t* instance;
    bool expected;
  };
  const Row rows[] = {
      {"GetInstanceHasAlpha", L"Full", true},      {"GetInstanceHasAlpha", L"Bare", false},
      {"GetInstanceHasAlpha", L"PartOnly", false},  // a colour alone brings no alpha
      {"GetInstanceHasColor", L"Full", true},      {"GetInstanceHasColor", L"PartOnly", true},
      {"GetInstanceHasColor", L"Bare", false},     {"GetInstanceIsHidden", L"Full", true},
      {"GetInstanceIsHidden", L"Bare", false},     {"GetInstanceIsPart", L"Full", true},
      {"GetInstanceIsPart", L"Bare", false},       {"GetInstanceIsSuppressed", L"Full", true},
      {"GetInstanceIsSuppressed", L"Bare", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.script) + " on " + std::string(row.instance, row.instance + wcslen(row.instance)));
    EXPECT_EQ(Read<BoolType>(Query(row.script, Holder(row.instance))), row.expected);
  }
}

TEST_F(InstanceQueries, TextQueriesAnswerNamesAndThePathJoined) {
  struct Row {
    const char* script;
    VizInstanceHolder holder;
    std::wstring expected;
  };
  const Row rows[] = {
      {"GetInstanceName", Holder(L"Full"), L"Full"},
      {"GetInstanceReferenceName", Holder(L"Full"), L"Bolt"},
      // The ID comes from the holder's own path, not from the library.
      {"GetInstanceID", Holder(L"Full", {L"A", L"B"}), L"A|ZOLSlash|B"},
      {"GetInstanceID", Holder(L"Full", {L"Top", L"", L"Full"}), L"Top|ZOLSlash||ZOLSlash|Full"},
      {"GetInstanceID", Holder(L"Full"), L""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    EXPECT_EQ(Read<WStringType>(Query(row.script, row.holder)), row.expected);
  }
}

TEST_F(InstanceQueries, AlphaColorAndReferenceAnswerTheirValues) {
  EXPECT_EQ(Read<IntType>(Query("GetInstanceAlpha", Holder(L"Full"))), 128);
  EXPECT_EQ(Read<Color24Type>(Query("GetInstanceColor", Holder(L"Full"))), Color24(10, 20, 30));
  EXPECT_EQ(Read<Color24Type>(Query("GetInstanceColor", Holder(L"PartOnly"))), Color24(1, 2, 3));
  // The visualization container wins over the part container.
  EXPECT_EQ(Read<IntType>(Query("GetInstanceReference", Holder(L"Full"))), 7);
  EXPECT_EQ(Read<IntType>(Query("GetInstanceReference", Holder(L"PartOnly"))), 9);
}

TEST_F(InstanceQueries, TransformIsThreeLinearRowsThenTheTranslationRow) {
  using Rows = std::vector<std::vector<double>>;
  EXPECT_EQ(Read<VectorOfVectorOfDoubleType>(Query("GetInstanceTransform", Holder(L"PartOnly"))),
            (Rows{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {5, 6, 7, 1}}));
  EXPECT_EQ(Read<VectorOfVectorOfDoubleType>(Query("GetInstanceTransform", Holder(L"Full"))),
            (Rows{{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}, {5, 6, 7, 1}}));
}

TEST_F(InstanceQueries, TransformAppendsOnEveryRunAndAFailedRunLeavesTheRows) {
  auto command = CommandInvoker::Prepare(CommandInvoker::FindCommand(call.Root(), "GetInstanceTransform"),
                                         {{VizInstanceType::CreateWeakValue(Holder(L"PartOnly"))}, {}});
  auto rows = [&] {
    std::shared_ptr<WeakValue> value;
    command->GetReflectionInfo().GetProperties().GetPropertyValue("returnValue", value);
    return Read<VectorOfVectorOfDoubleType>(value).size();
  };
  command->Run();
  command->Run();
  EXPECT_EQ(rows(), 8u);
  ASSERT_TRUE(command->GetReflectionInfo().GetProperties().SetPropertyFrom(
      "instance", VizInstanceType::CreateWeakValue(VizInstanceHolder())));
  EXPECT_EQ(Thrown([&] { command->Run(); }), Expected(Failure::Plain, "Input Instance not in current document"));
  EXPECT_EQ(rows(), 8u);
}

TEST_F(InstanceQueries, QueriesWithoutTheValueTheyReadFail) {
  const struct {
    const char* script;
    const char* message;
  } rows[] = {
      {"GetInstanceAlpha", "Instance has no alpha value"},
      {"GetInstanceColor", "Instance has no color value"},
      {"GetInstanceReference", "No Reference associated with Instance"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.script);
    EXPECT_EQ(Thrown([&] { Query(row.script, Holder(L"Bare")); }), Expected(Failure::Plain, row.message));
  }
  // Alpha is asked of the alpha flag, not of the colour.
  EXPECT_EQ(Thrown([&] { Query("GetInstanceAlpha", Holder(L"PartOnly")); }),
            Expected(Failure::Plain, "Instance has no alpha value"));
}

TEST_F(InstanceQueries, EveryQueryRefusesAHolderOfAnotherDocumentBeforeOneWithoutEntry) {
  const VizInstanceHolder stale = Holder(L"Full", {L"Full"});
  const VizInstanceHolder noEntry(nullptr, session.ProductStructure());
  session.Replace(MakeStructure());
  const std::vector<std::string> queries = AllQueries();
  ASSERT_FALSE(queries.empty());
  for (const std::string& script : queries) {
    SCOPED_TRACE(script);
    EXPECT_EQ(Thrown([&] { Query(script, VizInstanceHolder()); }),
              Expected(Failure::Plain, "Input Instance not in current document"));
    EXPECT_EQ(Thrown([&] { Query(script, stale); }),
              Expected(Failure::Plain, "Input Instance not in current document"));
    const VizInstanceHolder currentNoEntry(nullptr, session.ProductStructure());
    EXPECT_EQ(Thrown([&] { Query(script, currentNoEntry); }), Expected(Failure::Plain, "No Input Instance"));
    EXPECT_EQ(Thrown([&] { Query(script, noEntry); }),
              Expected(Failure::Plain, "Input Instance not in current document"));
  }
}

TEST(InstanceQueriesWithoutProductStructure, FailBeforeTheHolderIsLookedAt) {
  support::QexCommandCall call;
  const std::vector<std::string> queries = AllQueries();
  ASSERT_FALSE(queries.empty());
  support::ForEachMissingProductStructure([&](const std::string& message) {
    for (const std::string& script : queries)
      EXPECT_EQ(Thrown([&] {
                  call(script, {{VizInstanceType::CreateWeakValue(VizInstanceHolder())}, {}});
                }),
                Expected(Failure::Runtime, message))
          << script;
  });
}

}  // namespace
