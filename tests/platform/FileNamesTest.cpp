// File names outside ASCII: the paths they make, and documents and parts read and written
// under them, whatever the process locale (these tests run in the "C" locale).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TarvCore/FilePath.h"
#include "TarvCore/WideText.h"
#include "TarvQex/HowTo.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizModelerServices.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "support/ScopedPlatformState.h"
#include "support/TempDir.h"

namespace {

using VizBridgeZolQex::VizProductStructure;

// The wide and utf8 fields spell one and the same file name, so a test can pass in one form and
// expect the other back; what only labels a failed check.
struct Name {
  const char* what;
  std::wstring wide;
  // A \x escape takes in every hex digit that follows it, so the character right after the last
  // escape must not be one; here it is an "r" and a ".".
  std::string utf8;
};

// One name in Latin-1, one with a character beyond the basic plane (a surrogate pair in UTF-16).
const Name kNames[] = {
    {"latin-1", L"F\u00f6rderband.qexps", "F\xC3\xB6rderband.qexps"},
    {"beyond the basic plane", L"Pumpe-\U0001D11E.qexps", "Pumpe-\xF0\x9D\x84\x9E.qexps"},
};

std::string Utf8(const std::wstring& text) { return TarvCore::ToUtf8(text); }

// Binary mode keeps line ends as they are on disk, which the byte comparison with the writer's
// text needs. A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadAll(const std::wstring& file) {
  std::ifstream in(TarvCore::PathFromWide(file), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FileNamesTest : public testing::Test {
 protected:
  support::ScopedPlatformState state;
  support::TempDir dir;
};

TEST_F(FileNamesTest, AFileMadeUnderAWideNameIsListedUnderTheSameName) {
  for (const Name& name : kNames) {
    // Each name gets a folder of its own; in the shared one the second round would list two files.
    const support::TempDir folder;
    // The unnamed stream is destroyed at the end of this statement, so the file is closed before
    // the folder is listed.
    std::ofstream(folder.Path() / TarvCore::PathFromWide(name.wide)) << "x";
    EXPECT_EQ(TarvCore::PathFromUtf8(name.utf8), TarvCore::PathFromWide(name.wide)) << name.what;
    std::vector<std::filesystem::path> listed;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      listed.push_back(entry.path().filename());
    // An assertion rather than an expectation, because listed[0] below must exist.
    ASSERT_EQ(listed.size(), 1u) << name.what;
    EXPECT_EQ(TarvCore::WideFromPath(listed[0]), name.wide) << name.what;
    EXPECT_EQ(TarvCore::Utf8FromPath(listed[0]), name.utf8) << name.what;
#if !defined(_WIN32)
    // What every other program sees: the name's UTF-8 bytes.
    EXPECT_EQ(listed[0].native(), name.utf8) << name.what;
#endif
  }
}

#if !defined(_WIN32)
TEST_F(FileNamesTest, BytesThatAreNoUtf8KeepTheirFileAndShowAsReplacements) {
  const std::string latin1Bytes = "F\xF6rderband.qexps";
  // The path keeps the byte F6 as it is, so the file can still be opened, although F6 begins no
  // valid UTF-8 sequence.
  EXPECT_EQ(TarvCore::PathFromUtf8(latin1Bytes).native(), latin1Bytes);
  // The one bad byte becomes one U+FFFD. The wide form has lost the byte and cannot lead back to
  // the file.
  EXPECT_EQ(TarvCore::WideFromPath(latin1Bytes), L"F\ufffdrderband.qexps");
}
#endif

TEST_F(FileNamesTest, DocumentsReadAndWriteUnderTheirNames) {
  const std::string kDocument =
      R"({"format": "qexps", "formatVersion": 1, "instances": [{"name": "Gr\u00fc\u00dfe \ud834\udd1e", "id": 7}]})";
  for (const Name& name : kNames) {
    const std::wstring file = dir.Write(name.utf8, kDocument);
    EXPECT_EQ(file, dir.File(name.utf8));
    std::wstring error;
    std::unique_ptr<VizProductStructure> ps = VizBridgeZolQex::ReadProductStructureFile(file, error);
    ASSERT_NE(ps, nullptr) << name.what << ": " << Utf8(error);
    EXPECT_EQ(ps->GetFileName(), file) << name.what;
    EXPECT_EQ(ps->GetChildren().at(0)->GetInstanceName(), L"Gr\u00fc\u00dfe \U0001D11E") << name.what;

    const std::wstring copy = dir.File("copy of " + name.utf8);
    ASSERT_TRUE(VizBridgeZolQex::WriteProductStructureFile(*ps, copy, error)) << name.what << ": " << Utf8(error);
    EXPECT_EQ(ReadAll(copy), VizBridgeZolQex::WriteProductStructureText(*ps)) << name.what;
  }
}

TEST_F(FileNamesTest, ErrorsAboutADocumentStartWithItsName) {
  for (const Name& name : kNames) {
    std::wstring error;
    // Nothing has been written under this name yet, so this check has to come before the Write
    // below, which makes the file.
    const std::wstring missing = dir.File(name.utf8);
    EXPECT_EQ(VizBridgeZolQex::ReadProductStructureFile(missing, error), nullptr);
    EXPECT_EQ(Utf8(error), Utf8(missing) + ": cannot be opened (missing or unreadable)") << name.what;

    const std::wstring broken = dir.Write(name.utf8, "{\"format\": \"qexps\", \"formatVersion\": 2}");
    EXPECT_EQ(VizBridgeZolQex::ReadProductStructureFile(broken, error), nullptr);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means
    // "starts with". The rest of the message is left open.
    EXPECT_EQ(Utf8(error).rfind(Utf8(broken) + ": /formatVersion: ", 0), 0u) << name.what << ": " << Utf8(error);

    // The folder is never made, so the file cannot be created, and the error must still begin with
    // the whole path.
    const std::wstring unwritable = dir.File("no such folder \u00e9/" + name.utf8);
    std::unique_ptr<VizProductStructure> ps = VizBridgeZolQex::ReadProductStructureText(
        R"({"format": "qexps", "formatVersion": 1, "instances": []})", L"text", error);
    ASSERT_NE(ps, nullptr);
    EXPECT_FALSE(VizBridgeZolQex::WriteProductStructureFile(*ps, unwritable, error));
    EXPECT_EQ(Utf8(error).rfind(Utf8(unwritable) + ": ", 0), 0u) << name.what << ": " << Utf8(error);
  }
}

TEST_F(FileNamesTest, APartIsSavedUnderItsName) {
  std::wstring error;
  std::unique_ptr<VizProductStructure> ps = VizBridgeZolQex::ReadProductStructureText(
      R"({"format": "qexps", "formatVersion": 1, "references": [{"id": 4, "name": "Lager \u00e4"}],
            "instances": [{"name": "L1", "id": 4}]})",
      L"text", error);
  ASSERT_NE(ps, nullptr) << Utf8(error);
  VizBridgeZolQex::VizModelerServices services;
  for (const Name& name : kNames) {
    const std::wstring file = dir.File(name.utf8);
    std::vector<std::wstring> written;
    ASSERT_TRUE(Tarv::Qex::HowToSaveVizReferenceAsPart(4, *ps, services, nullptr, file, error, written))
        << name.what << ": " << Utf8(error);
    EXPECT_EQ(written, std::vector<std::wstring>{file}) << name.what;
    std::unique_ptr<VizProductStructure> part = VizBridgeZolQex::ReadProductStructureFile(file, error);
    ASSERT_NE(part, nullptr) << name.what << ": " << Utf8(error);
    EXPECT_EQ(part->GetChildren().at(0)->GetInstanceName(), L"L1") << name.what;
  }
}

}  // namespace
