// The streaming reader against the tree reader: every document that it reads, the tree reader
// reads into the same structure; every document that the tree reader refuses, it leaves to the
// tree reader; and the documents as the writer writes them never need the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ZOLVizQex/DocumentStream.h"
#include "ZOLVizQex/DocumentTreeReader.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "support/TempDir.h"

namespace {

using VizBridgeZolQex::VizProductStructure;
using VizBridgeZolQex::detail::ReadProductStructureTree;
using VizBridgeZolQex::detail::StreamProductStructure;

// Each wide character is cut down to one char, so only ASCII text comes through unchanged. That is
// enough for the failure messages it feeds.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The head is pasted between formatVersion and instances, so it must be empty or end with a comma.
// Both arguments go in as raw text, which lets a case put any JSON, or broken JSON, in their
// place. Doc("[]") gives {"format": "qexps", "formatVersion": 1, "instances": []}.
std::string Doc(const std::string& instances, const std::string& head = "") {
  return R"({"format": "qexps", "formatVersion": 1, )" + head + R"("instances": )" + instances + "}";
}

// A head for Doc, hence the comma at its end. Reference row 7 links to key 5 in all three
// container lists, while visualization key 6 is there for an instance to link to directly. It must
// stay above the case tables: strings at namespace scope are initialised in the order of the file,
// and the tables read this one while they are built.
const std::string kContainers = R"("containers": {"visualization": [{"key": 5}, {"key": 6, "missing": true}],
    "pmi": [{"key": 5}], "part": [{"key": 5, "brep": {"bodies": 1, "faces": 2, "edges": 3, "vertices": 4}}]},
    "references": [{"id": 7, "name": "Bolt", "part": true, "visualization": 5, "pmi": 5, "partData": 5}], )";

// One row of a table. The label what goes into the failure trace, so it should tell the row apart
// from its neighbours.
struct Case {
  const char* what;
  std::string text;
};

// Well-formed documents that touch every field of an instance, in every form that the tree
// reader takes.
const Case kReadable[] = {
    {"empty", Doc("[]")},
    {"names and ids", Doc(R"([{"name": "A", "id": 1}, {"name": "B\u00e9\ud834\udd1e", "id": 18446744073709551615}])")},
    {"whole numbers in other forms", Doc(R"([{"name": "A", "id": 1.0, "alpha": -0, "renderId": 2e0, "entityId": 3}])")},
    {"null items and children", Doc(R"([null, {"name": "A", "id": 1, "children": null}, {"name": "B", "id": 2,
        "children": [null, {"name": "C", "id": 3, "children": []}]}])")},
    {"children before the fields", Doc(R"([{"children": [{"id": 2, "name": "Leaf"}], "id": 1, "name": "Top"}])")},
    {"reference rows and links", Doc(R"([{"name": "A", "id": 7}, {"name": "B", "id": 7, "referenceName": "Other",
        "part": false, "visualization": null, "pmi": 5, "partData": null}, {"name": "C", "id": 8, "visualization": 6}])",
                                     kContainers)},
    {"flags", Doc(R"([{"name": "A", "id": 1, "hidden": true, "suppressed": true}, {"name": "B", "id": 1,
        "hidden": false, "suppressed": false}])")},
    {"colours and alpha", Doc(R"([{"name": "A", "id": 1, "color": [1, 2, 3]}, {"name": "B", "id": 1,
        "color": [4, 5, 6, 7]}, {"name": "C", "id": 1, "color": [8, 9, 10, 11], "alpha": 12},
        {"name": "D", "id": 1, "alpha": 255, "color": [0, 0, 255.0]}])")},
    {"transforms", Doc(R"([{"name": "A", "id": 1, "transform": {}}, {"name": "B", "id": 1,
        "transform": {"translation": [1, -2.5, 3e2]}}, {"name": "C", "id": 1, "transform": {"affine":
        [[0, 1, 0], [-1, 0, 0], [0, 0, 1]]}}, {"name": "D", "id": 1, "transform": {"translation": [1, 2, 3],
        "affine": [[2, 0, 0], [0, 2, 0], [0, 0, 2]]}}])")},
    {"visual, render and entity IDs", Doc(R"([{"name": "A", "id": 1, "visualId": "v\u00fc", "renderId": 9,
        "entityId": 18446744073709551615}])")},
    {"head after head", Doc(R"([{"name": "A", "id": 1}])", R"("missingFiles": ["a.qexps"], "properties":
        {"productName": "P", "fileName": "f"}, )")},
};

// Documents that the tree reader refuses, each for one fault.
const Case kRefused[] = {
    {"not an object", "[1]"},
    {"no instances", R"({"format": "qexps", "formatVersion": 1})"},
    {"instances not an array", Doc("{}")},
    {"an item of another kind", Doc("[1]")},
    {"no name", Doc(R"([{"id": 1}])")},
    {"no id", Doc(R"([{"name": "A"}])")},
    {"unknown field", Doc(R"([{"name": "A", "id": 1, "colour": [1, 2, 3]}])")},
    {"repeated field", Doc(R"([{"name": "A", "id": 1, "id": 2}])")},
    {"repeated transform part", Doc(R"([{"name": "A", "id": 1, "transform": {"translation": [0, 0, 0],
        "translation": [0, 0, 0]}}])")},
    {"name of another kind", Doc(R"([{"name": 1, "id": 1}])")},
    {"negative id", Doc(R"([{"name": "A", "id": -1}])")},
    {"fractional id", Doc(R"([{"name": "A", "id": 1.5}])")},
    {"flag of another kind", Doc(R"([{"name": "A", "id": 1, "hidden": 1}])")},
    {"link to no container", Doc(R"([{"name": "A", "id": 1, "visualization": 9}])")},
    {"link out of range", Doc(R"([{"name": "A", "id": 1, "pmi": 4294967296}])")},
    {"link of another kind", Doc(R"([{"name": "A", "id": 1, "partData": "5"}])")},
    {"colour of two", Doc(R"([{"name": "A", "id": 1, "color": [1, 2]}])")},
    {"colour of five", Doc(R"([{"name": "A", "id": 1, "color": [1, 2, 3, 4, 5]}])")},
    {"colour out of range", Doc(R"([{"name": "A", "id": 1, "color": [256, 0, 0]}])")},
    {"colour not an array", Doc(R"([{"name": "A", "id": 1, "color": 7}])")},
    {"alpha out of range", Doc(R"([{"name": "A", "id": 1, "alpha": 256}])")},
    {"transform not an object", Doc(R"([{"name": "A", "id": 1, "transform": [1, 2, 3]}])")},
    {"unknown transform part", Doc(R"([{"name": "A", "id": 1, "transform": {"scale": [1, 1, 1]}}])")},
    {"two affine rows", Doc(R"([{"name": "A", "id": 1, "transform": {"affine": [[1, 0, 0], [0, 1, 0]]}}])")},
    {"four affine rows", Doc(R"([{"name": "A", "id": 1, "transform": {"affine": [[1, 0, 0], [0, 1, 0], [0, 0, 1],
        [0, 0, 0]]}}])")},
    {"short affine row", Doc(R"([{"name": "A", "id": 1, "transform": {"affine": [[1, 0], [0, 1, 0], [0, 0, 1]]}}])")},
    {"affine row not an array", Doc(R"([{"name": "A", "id": 1, "transform": {"affine": [1, 2, 3]}}])")},
    {"short translation", Doc(R"([{"name": "A", "id": 1, "transform": {"translation": [1, 2]}}])")},
    {"translation of text", Doc(R"([{"name": "A", "id": 1, "transform": {"translation": [1, "2", 3]}}])")},
    {"children of another kind", Doc(R"([{"name": "A", "id": 1, "children": {}}])")},
    {"deep fault", Doc(R"([{"name": "A", "id": 1, "children": [{"name": "B", "id": 2, "children": [{"id": 3}]}]}])")},
    {"render id of text", Doc(R"([{"name": "A", "id": 1, "renderId": "1"}])")},
    {"id of text", Doc(R"([{"name": "A", "id": "1"}])")},
    {"alpha of text", Doc(R"([{"name": "A", "id": 1, "alpha": "1"}])")},
    {"fractional link", Doc(R"([{"name": "A", "id": 1, "visualization": 5.5}])", kContainers)},
    {"children a number", Doc(R"([{"name": "A", "id": 1, "children": 1}])")},
    {"instances a number", Doc("1")},
    {"colour null", Doc(R"([{"name": "A", "id": 1, "color": null}])")},
    {"colour component an array", Doc(R"([{"name": "A", "id": 1, "color": [[1], 2, 3]}])")},
    {"transform null", Doc(R"([{"name": "A", "id": 1, "transform": null}])")},
    {"affine an object", Doc(R"([{"name": "A", "id": 1, "transform": {"affine": {}}}])")},
    {"translation a number", Doc(R"([{"name": "A", "id": 1, "transform": {"translation": 1}}])")},
    {"head fault", Doc("[]", R"("properties": {"producer": "x"}, )")},
    {"duplicate head member", Doc("[]", R"("properties": {}, "properties": {}, )")},
    {"duplicate member in the head", Doc("[]", R"("properties": {"author": "a", "author": "b"}, )")},
    {"a member after the instances", Doc("[]").substr(0, Doc("[]").size() - 1) + R"(, "extra": 1})"},
    {"syntax", Doc("[{\"name\": \"A\", \"id\": 1,}]")},
    {"trailing text", Doc("[]") + " x"},
};

// Drops the error text, because the tests here ask only whether the tree reader gave a structure
// or null.
std::unique_ptr<VizProductStructure> Tree(const std::string& text) {
  std::wstring error;
  return ReadProductStructureTree(text, L"case.qexps", error);
}

// Both readers get the same text, and their results are compared through the writer, so a new
// field needs only a row in kReadable and not a new check. Among the rows are
// 18446744073709551615, the largest 64-bit ID, and the whole numbers 1.0, -0 and 2e0, which must
// be taken as integers.
TEST(DocumentStream, ReadsEveryFieldAsTheTreeReaderDoes) {
  for (const Case& c : kReadable) {
    // Names the row in any failure below, since the line number alone is the same for all rows.
    SCOPED_TRACE(c.what);
    const auto streamed = StreamProductStructure(c.text, L"case.qexps");
    const auto tree = Tree(c.text);
    // Both pointers are dereferenced further down, so a null ends the test here and the later rows
    // are not run.
    ASSERT_NE(streamed, nullptr);
    ASSERT_NE(tree, nullptr);
    // The call needs no qualifier, as the compiler finds it through the namespace of its argument.
    EXPECT_EQ(WriteProductStructureText(*streamed), WriteProductStructureText(*tree));
    EXPECT_EQ(streamed->GetEntryCount(), tree->GetEntryCount());
  }
}

// A null from both readers is the expected result. Range rows sit just past the limit: a colour of
// 256 where a byte ends at 255, a link of 4294967296, which is 2 to the power 32. The row with a
// member after the instances cuts the closing brace off Doc("[]") and appends an extra member and
// a new brace, so the text stays valid JSON and only the member is at fault.
TEST(DocumentStream, LeavesWhatTheTreeReaderRefusesToIt) {
  for (const Case& c : kRefused) {
    SCOPED_TRACE(c.what);
    // Checks the row itself first: if the tree reader took this text, the row would belong in
    // kReadable. Neither check stops the loop, so one run reports all the rows that fail.
    EXPECT_EQ(Tree(c.text), nullptr);
    EXPECT_EQ(StreamProductStructure(c.text, L"case.qexps"), nullptr);
  }
}

// Null from the streaming reader does not mean that a document is bad. Here the instances come
// before format and formatVersion, which the streaming reader gives up on, yet the general entry
// point still returns the one entry.
TEST(DocumentStream, InstancesBeforeTheHeadAreReadByTheTreeReader) {
  const std::string text = R"({"instances": [{"name": "A", "id": 1}], "format": "qexps", "formatVersion": 1})";
  EXPECT_EQ(StreamProductStructure(text, L"case.qexps"), nullptr);
  std::wstring error;
  const auto read = VizBridgeZolQex::ReadProductStructureText(text, L"case.qexps", error);
  ASSERT_NE(read, nullptr) << Narrow(error);
  EXPECT_EQ(read->GetEntryCount(), 1u);
}

// The example is first turned into the writer's own form, and that form must stream without help
// and come out again character for character.
TEST(DocumentStream, WrittenDocumentsStreamBackToTheSameText) {
  // Binary mode keeps line ends as they are in the file on every platform.
  std::ifstream in(std::filesystem::path(support::ExampleFile("pump.qexps")), std::ios::binary);
  // The extra parentheses round the first iterator are needed: without them the line would declare
  // a function instead of a string.
  const std::string example((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto tree = Tree(example);
  ASSERT_NE(tree, nullptr);
  // The later comparison is with this text and not with the example, whose layout and member order
  // may differ from the writer's.
  const std::string written = WriteProductStructureText(*tree);
  const auto streamed = StreamProductStructure(written, L"case.qexps");
  ASSERT_NE(streamed, nullptr);
  EXPECT_EQ(WriteProductStructureText(*streamed), written);
}

}  // namespace
