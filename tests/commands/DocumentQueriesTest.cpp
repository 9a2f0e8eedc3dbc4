// The document texts of the loaded product structure through the generic call path: the
// eleven-line document information, the three single texts and the missing files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "support/ListedMembers.h"
#include "support/MissingProductStructure.h"
#include "support/ProductStructureBuilder.h"
#include "support/QexCommandCall.h"
#include "support/ScopedSession.h"

namespace {

using support::Expected;
using support::Failure;
using support::Read;
using support::Thrown;
using VizBridgeZolQex::DocumentProperty;
using ZOLCommandsNamespace::VectorOfWStringType;
using ZOLCommandsNamespace::WStringType;

// The labels in the order of the lines, with the property each line shows.
const struct {
  // Padded to 16 characters in every row. The size check of the empty document text relies on
  // that.
  const wchar_t* label;
  // Mind the two unit rows: "Units" shows DocumentUnits, while "Modeler Units" shows Units.
  DocumentProperty property;
} kLines[] = {
    {L"Product Name  : ", DocumentProperty::ProductName},
    {L"Format Type   : ", DocumentProperty::FormatType},
    {L"Author        : ", DocumentProperty::Author},
    {L"Organization  : ", DocumentProperty::Organization},
    {L"Version       : ", DocumentProperty::Version},
    {L"Units         : ", DocumentProperty::DocumentUnits},
    {L"Source System : ", DocumentProperty::SourceSystem},
    {L"Comment       : ", DocumentProperty::Comment},
    {L"File Name     : ", DocumentProperty::FileName},
    {L"Modeler Units : ", DocumentProperty::Units},
    {L"Configuration : ", DocumentProperty::ConfigurationName},
};

// Whether a row is a product-structure query's.
template <class Result, class ResultType, auto read>
std::true_type IsStructureQuery(const Tarv::Qex::StructureQueryRow<Result, ResultType, read>*) {
  return {};
}
// The fallback for rows of other kinds. A pointer to a class derived from some StructureQueryRow
// fits both overloads, but the conversion to a base class ranks above the one to void*, so the
// template wins and the answer is true_type.
std::false_type IsStructureQuery(const void*) { return {}; }

// The product-structure queries as the root list declares them (the PMI ID lists among them),
// so that a query added to the list is checked here too.
std::vector<std::string> AllQueries() {
  std::vector<std::string> queries;
  // The lambda gets a tag object for each listed member. The row class is its nested type, so no
  // row has to be constructed.
  support::ForEachListedMember([&queries](auto row, const std::string&, const char* name) {
    using Row = typename decltype(row)::type;
    // The call stands inside decltype and is never evaluated. Only the return type of the chosen
    // overload counts, so the null pointer is harmless.
    if (decltype(IsStructureQuery(static_cast<const Row*>(nullptr)))::value) queries.push_back(name);
  });
  return queries;
}

TEST(DocumentInfo, AnEmptyStructureGivesElevenBareLabelsOf187Characters) {
  support::ScopedSession session(support::ProductStructureBuilder().Build());
  support::QexCommandCall call;
  const std::wstring text = Read<WStringType>(call("GetDocumentInfo"));
  std::wstring expected;
  // Each line is 16 characters of label plus a newline, and 11 times 17 makes 187. An empty value
  // thus leaves its line in place, with the label's trailing space.
  for (const auto& line : kLines) expected += std::wstring(line.label) + L"\n";
  EXPECT_EQ(text.size(), 187u);
  EXPECT_EQ(text, expected);
}

TEST(DocumentInfo, EachLineShowsItsOwnProperty) {
  support::ProductStructureBuilder builder;
  std::wstring expected;
  int n = 0;
  for (const auto& line : kLines) {
    // The values run from "value 0" to "value 10", all different, so two properties swapped
    // between lines would show up in the comparison.
    const std::wstring value = L"value " + std::to_wstring(n++);
    builder.Property(line.property, value);
    expected += line.label + value + L"\n";
  }
  support::ScopedSession session(builder.Build());
  support::QexCommandCall call;
  EXPECT_EQ(Read<WStringType>(call("GetDocumentInfo")), expected);
}

TEST(DocumentInfo, ValuesAreInsertedUnchanged) {
  support::ScopedSession session(support::ProductStructureBuilder()
                                     .ProductName(L"Engine")
                                     .Property(DocumentProperty::Comment, L" two\nlines ")
                                     .Build());
  support::QexCommandCall call;
  const std::wstring text = Read<WStringType>(call("GetDocumentInfo"));
  // 40 characters cover exactly two lines: 16 + 6 + 1 for "Engine" and 16 + 1 for the empty format
  // type.
  EXPECT_EQ(text.substr(0, 40), L"Product Name  : Engine\nFormat Type   : \n");
  // The value's own leading space follows the label's, hence two spaces. Its inner newline splits
  // the entry over two lines of the text, so a reader can't count on eleven lines once values are
  // set.
  EXPECT_NE(text.find(L"Comment       :  two\nlines \nFile Name     : \n"), std::wstring::npos);
}

TEST(DocumentTexts, AnswerTheStructuresOwnTexts) {
  support::ScopedSession session(support::ProductStructureBuilder()
                                     .ProductName(L"Engine")
                                     .Property(DocumentProperty::FormatType, L"STEP")
                                     .Root(L"A")
                                     .Child(L"B")
                                     .Part()
                                     .Up()
                                     .Up()
                                     .Build());
  support::QexCommandCall call;
  EXPECT_EQ(Read<WStringType>(call("GetProductName")), L"Engine");
  EXPECT_EQ(Read<WStringType>(call("GetFormatType")), L"STEP");
  const std::wstring text = Read<WStringType>(call("ProductStructureToString"));
  EXPECT_EQ(text, session.ProductStructure()->ToString());
  // Equality alone would also hold for two texts that lack the tree. Finding the child's name
  // shows that the structure is really in there.
  EXPECT_NE(text.find(L'B'), std::wstring::npos);
}

TEST(MissingFiles, AreListedInTheLibrarysOrder) {
  {
    // The names are added in descending order, so a sorted list would fail. The inner block closes
    // this session before the next one opens.
    support::ScopedSession session(
        support::ProductStructureBuilder().MissingFile(L"z.part").MissingFile(L"a.part").Build());
    support::QexCommandCall call;
    EXPECT_EQ(Read<VectorOfWStringType>(call("GetMissingFiles")), (std::vector<std::wstring>{L"z.part", L"a.part"}));
  }
  support::ScopedSession session(support::ProductStructureBuilder().Build());
  support::QexCommandCall call;
  EXPECT_TRUE(Read<VectorOfWStringType>(call("GetMissingFiles")).empty());
}

TEST(DocumentQueries, ARunReplacesTheFormerResult) {
  support::ScopedSession session(support::ProductStructureBuilder().ProductName(L"P").MissingFile(L"x.part").Build());
  support::QexCommandCall call;
  // Runs one and the same command object twice and reads the result through its reflected
  // property. A fresh call per run could not show a result left over from the run before.
  auto runTwice = [&](const char* script) {
    auto command = CommandInvoker::Prepare(CommandInvoker::FindCommand(call.Root(), script), {});
    command->Run();
    command->Run();
    std::shared_ptr<WeakValue> result;
    command->GetReflectionInfo().GetProperties().GetPropertyValue("returnValue", result);
    return result;
  };
  // 187 characters of bare labels plus the one character of "P". A command that appended to its
  // former text would give more than 188, and likewise "PP" or a second "x.part" below.
  EXPECT_EQ(Read<WStringType>(runTwice("GetDocumentInfo")).size(), 188u);
  EXPECT_EQ(Read<WStringType>(runTwice("GetProductName")), L"P");
  EXPECT_EQ(Read<VectorOfWStringType>(runTwice("GetMissingFiles")), std::vector<std::wstring>{L"x.part"});
}

TEST(DocumentQueries, FailWithoutAProductStructure) {
  support::QexCommandCall call;
  const std::vector<std::string> queries = AllQueries();
  // With an empty list the loop below would check nothing and still pass.
  ASSERT_FALSE(queries.empty());
  // Each way in which the structure can be missing brings its own message, and every query has to
  // fail with that very message as a runtime failure.
  support::ForEachMissingProductStructure([&](const std::string& message) {
    for (const std::string& script : queries)
      EXPECT_EQ(Thrown([&] { call(script); }), Expected(Failure::Runtime, message)) << script;
  });
}

}  // namespace
