// The document reader's error texts say what to do: the nearest known field for an unknown
// one, what was found where something else was expected, and the instance by its path of
// names beside the JSON pointer.
#include <gtest/gtest.h>

#include <string>

#include "TarvCore/WideText.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace {

// One row of a table: body is wrapped by Doc before reading, text is compared in full, and what
// labels a failure.
struct ErrorText {
  const char* what;
  std::string body;  // the members after "format" and "formatVersion"
  std::string text;  // the whole error text after "doc.qexps: "
};

// The fixed part ends in a comma, so body must hold at least one member and must not start with a
// comma: "instances": [] gives a complete document.
std::string Doc(const std::string& body) { return R"({"format": "qexps", "formatVersion": 1, )" + body + "}"; }

// Reads the document from memory and returns the error as UTF-8 without its file name. The two
// texts in parentheses match no expected row, so an unexpected success or a missing file name
// shows up as a plain mismatch.
std::string ErrorOf(const std::string& document) {
  std::wstring error;
  const auto ps = VizBridgeZolQex::ReadProductStructureText(document, L"doc.qexps", error);
  if (ps != nullptr) return "(read without an error)";
  const std::string text = TarvCore::ToUtf8(error);
  const std::string head = "doc.qexps: ";
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  return text.rfind(head, 0) == 0 ? text.substr(head.size()) : "(no file name first) " + text;
}

// EXPECT_EQ lets the remaining rows run after a mismatch.
void ExpectTexts(const std::vector<ErrorText>& cases) {
  for (const ErrorText& c : cases) EXPECT_EQ(ErrorOf(Doc(c.body)), c.text) << c.what;
}

// Counted in single-letter edits, "colour" is one from "color" and "childs" three from "children",
// and both get a suggestion. "label" is three from "name" as well but gets the list of fields, so
// the number of edits alone does not decide. The list names the fields accepted at that place, so
// adding one there changes the expected text. The path of names appears only for faults inside an
// instance; properties, references and containers have just the pointer.
TEST(DocumentErrorText, AnUnknownFieldNamesTheNearestKnownOne) {
  ExpectTexts({
      {"one letter more", R"("instances": [{"name": "A", "id": 1, "colour": [1, 2, 3]}])",
       R"(in instance "A" at /instances/0/colour: unknown field "colour"; did you mean "color"?)"},
      {"two letters swapped", R"("instances": [{"name": "A", "id": 1, "childern": []}])",
       R"(in instance "A" at /instances/0/childern: unknown field "childern"; did you mean "children"?)"},
      {"other case", R"("instances": [{"name": "A", "id": 1, "visualID": "v"}])",
       R"(in instance "A" at /instances/0/visualID: unknown field "visualID"; did you mean "visualId"?)"},
      {"a third of the letters", R"("instances": [{"name": "A", "id": 1, "childs": []}])",
       R"(in instance "A" at /instances/0/childs: unknown field "childs"; did you mean "children"?)"},
      {"top level", R"("instance": [])", R"(/instance: unknown field "instance"; did you mean "instances"?)"},
      {"in a container", R"("containers": {"visualization": [{"key": 1, "meshs": []}]}, "instances": [])",
       R"(/containers/visualization/0/meshs: unknown field "meshs"; did you mean "meshes"?)"},
      {"nothing near: the fields are listed", R"("references": [{"id": 1, "label": "x"}], "instances": [])",
       R"(/references/0/label: unknown field "label"; the fields here are "id", "name", "part", "visualization", )"
       R"("pmi", "partData")"},
      {"two letters are too far from a short name", R"("properties": {"xy": ""}, "instances": [])",
       R"(/properties/xy: unknown field "xy"; the fields here are "productName", "formatType", "author", )"
       R"("organization", "version", "documentUnits", "sourceSystem", "comment", "fileName", "units", )"
       R"("configurationName")"},
      {"a slash in the name is escaped in the pointer", R"("instances": [{"name": "A", "id": 1, "i/d": 2}])",
       R"(in instance "A" at /instances/0/i~1d: unknown field "i/d"; did you mean "id"?)"},
  });
}

// Numbers, true and null are quoted as found, a string is only called a string, and an array gives
// its item count, or "empty" at zero. The pointer goes down to the faulty value: the second vertex
// is vertices/1, while a point of the wrong length is reported as a whole. Where the name is null
// or absent, the instance's index in brackets takes its place.
TEST(DocumentErrorText, AValueOfTheWrongKindSaysWhatWasFound) {
  ExpectTexts({
      {"a string for an unsigned integer", R"("instances": [{"name": "A", "id": "7"}])",
       R"(in instance "A" at /instances/0/id: expected an unsigned integer, found a string)"},
      {"a negative number for an unsigned integer", R"("references": [{"id": -2}], "instances": [])",
       "/references/0/id: expected an unsigned integer, found -2"},
      {"a fraction for a 32-bit integer", R"("containers": {"part": [{"key": 1.5}]}, "instances": [])",
       "/containers/part/0/key: expected a 32-bit integer, found 1.5"},
      {"null for a string", R"("instances": [{"name": null, "id": 1}])",
       R"(in instance "[0]" at /instances/0/name: expected a string, found null)"},
      {"a number for true or false", R"("instances": [{"name": "A", "id": 1, "hidden": 1}])",
       R"(in instance "A" at /instances/0/hidden: expected true or false, found 1)"},
      {"true for a number",
       R"("containers": {"visualization": [{"key": 1, "meshes": [{"faces": [{"vertices": [0, true]}]}]}]}, "instances": [])",
       "/containers/visualization/0/meshes/0/faces/0/vertices/1: expected a number, found true"},
      {"an object for an array", R"("instances": {})", "/instances: expected an array, found an object"},
      {"an array for an object", "\"properties\": [1, 2], \"instances\": []",
       "/properties: expected an object, found an array of 2 items"},
      {"a short point", R"("instances": [{"name": "A", "id": 1, "transform": {"translation": [1, 2]}}])",
       R"(in instance "A" at /instances/0/transform/translation: expected [x, y, z], found an array of 2 items)"},
      {"an empty colour", R"("instances": [{"name": "A", "id": 1, "color": []}])",
       R"(in instance "A" at /instances/0/color: expected [red, green, blue] or [red, green, blue, alpha], )"
       "found an empty array"},
      {"out of range", R"("instances": [{"name": "A", "id": 1, "alpha": 300}])",
       R"(in instance "A" at /instances/0/alpha: expected an integer from 0 to 255, found 300)"},
      {"a semantic attribute with a slash in its name",
       R"("containers": {"pmi": [{"key": 1, "semantic": [{"mechanicalId": "m", "attributes": {"a/b": 1}}]}]}, "instances": [])",
       "/containers/pmi/0/semantic/0/attributes/a~1b: expected a string, found 1"},
      {"a missing field is no value of another kind", R"("instances": [{"id": 1}])",
       R"(in instance "[0]" at /instances/0: missing field "name")"},
  });
  // Doc would wrap this array in an object, so it goes to ErrorOf directly. The root shows as a
  // lone slash.
  EXPECT_EQ(ErrorOf("[1, 2]"), "/: expected an object, found an array of 2 items");
}

// JSON Pointer writes ~ as ~0 and / as ~1, so "a/~b" becomes a~1~0b, while the member name quoted
// after the pointer stays unescaped. Neither "a/b" nor "m~n" is a known property, yet the repeat
// is reported rather than the unknown field.
TEST(DocumentErrorText, ARepeatedMemberIsShownAtItsPointer) {
  ExpectTexts({
      {"a slash in the name is escaped", R"("properties": {"a/b": "x", "a/b": "y"}, "instances": [])",
       R"(/properties/a~1b: duplicate member "a/b")"},
      {"a tilde in the name is escaped", R"("properties": {"m~n": "x", "m~n": "y"}, "instances": [])",
       R"(/properties/m~0n: duplicate member "m~n")"},
      {"an enclosing name is escaped too", R"("a/~b": [{"k": 1, "k": 2}], "instances": [])",
       R"(/a~1~0b/0/k: duplicate member "k")"},
  });
}

TEST(DocumentErrorText, AnInstanceIsNamedByItsPathOfNames) {
  const std::string tree = R"({"name": "F\u00f6rderband", "id": 1, "children": [
        null,
        {"name": "Rolle \ud834\udd1e", "id": 2, "children": [CHILD]}]})";
  const auto withChild = [&tree](const std::string& child) {
    std::string text = tree;
    // 5 is the length of the word CHILD. text is a copy, so each row starts from the untouched
    // tree.
    text.replace(text.find("CHILD"), 5, child);
    return R"("instances": [)" + text + "]";
  };
  // Names are joined by slashes from the root down, and a bracketed index counts within the
  // nearest parent. In the expected texts a hex escape runs on through every hex digit after it:
  // "\xB6rderband" ends in time because r is none, whereas a letter from a to f there would need
  // the literal split.
  ExpectTexts({
      {"a named instance three levels down", withChild(R"({"name": "Achse", "id": 3, "part": "yes"})"),
       "in instance \"F\xC3\xB6rderband/Rolle \xF0\x9D\x84\x9E/Achse\" at /instances/0/children/1/children/0/part: "
       "expected true or false, found a string"},
      {"one without a name shows its index", withChild(R"({"id": 3})"),
       "in instance \"F\xC3\xB6rderband/Rolle \xF0\x9D\x84\x9E/[0]\" at /instances/0/children/1/children/0: "
       R"(missing field "name")"},
      {"a quote in a name is escaped", withChild(R"({"name": "say \"hi\"", "id": 3, "colour": []})"),
       "in instance \"F\xC3\xB6rderband/Rolle \xF0\x9D\x84\x9E/say \\\"hi\\\"\" at "
       R"(/instances/0/children/1/children/0/colour: unknown field "colour"; did you mean "color"?)"},
      {"inside its transform",
       withChild(R"({"name": "Achse", "id": 3, "transform": {"affine": [[1, 0, 0], [0, 1, 0], [0, 0, "1"]]}})"),
       "in instance \"F\xC3\xB6rderband/Rolle \xF0\x9D\x84\x9E/Achse\" at "
       "/instances/0/children/1/children/0/transform/affine/2/2: expected a number, found a string"},
      {"a link to no container", withChild(R"({"name": "Achse", "id": 3, "visualization": 9})"),
       "in instance \"F\xC3\xB6rderband/Rolle \xF0\x9D\x84\x9E/Achse\" at "
       "/instances/0/children/1/children/0/visualization: no visualization container with key 9"},
  });
}

}  // namespace
