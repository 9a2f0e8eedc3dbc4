// The part writer and its target: what a save does to what the path names (links, things that
// are no regular file, read-only files and the modes of replaced ones, long, empty and NUL
// names), and the references that it refuses to write as a part.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TarvCore/FilePath.h"
#include "TarvCore/WideText.h"
#include "TarvQex/HowTo.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizModelerServices.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "support/ProductStructureBuilder.h"
#include "support/ScopedPlatformState.h"
#include "support/TempDir.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace {

namespace fs = std::filesystem;
using VizBridgeZolQex::VizProductStructure;

std::string Utf8(const std::wstring& text) { return TarvCore::ToUtf8(text); }

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in the folder, sorted: a temporary file left behind shows here.
std::vector<std::string> Listing(const fs::path& folder) {
  // A directory iterator gives its entries in no fixed order, so the names are sorted to compare
  // with a fixed list.
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(folder))
    names.push_back(TarvCore::Utf8FromPath(item.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

// An assembly "Top" (ID 1) of the part "Bolt" (key 5), and an assembly "Frame" with geometry of
// its own (key 7) around "Nut" (key 8).
std::unique_ptr<VizProductStructure> Structure() {
  // "Top" carries only an ID, while "Frame" also has a container under key 7, so the two
  // assemblies are found in different ways. "Empty" has a child slot that holds null. The product
  // name "Machine" differs from every instance name, so a file that reads back as "Bolt" holds the
  // part and not the whole structure.
  support::ProductStructureBuilder b;
  b.ProductName(L"Machine");
  b.Root(L"Top").Id(1).Child(L"Bolt").Id(5).Part().Viz(5).PartData(5).Up().Up();
  b.Root(L"Frame").Id(7).Viz(7).Child(L"Nut").Id(8).Part().Viz(8).Up().Up();
  b.Root(L"Empty").Id(9).NullChild().Up();
  b.BRep(5, 1, 6, 12, 8);
  return b.Build();
}

// Save fills error and written, and the tests read them after each call. All the saves in a test
// start from the same structure.
class PartWriterTest : public testing::Test {
 protected:
  support::ScopedPlatformState state;
  support::TempDir dir;
  std::unique_ptr<VizProductStructure> ps = Structure();
  VizBridgeZolQex::VizModelerServices services;
  std::wstring error;
  std::vector<std::wstring> written;

  // Both results are cleared first, so that in a loop nothing left over from an earlier row can
  // pass for the outcome of this save.
  bool Save(int refId, const std::wstring& path) {
    error.clear();
    written.clear();
    return Tarv::Qex::HowToSaveVizReferenceAsPart(refId, *ps, services, nullptr, path, error, written);
  }
  // The product name of the part document in the file, or the reader's error.
  static std::string PartAt(const fs::path& file) {
    // Goes through the real reader, so a damaged file fails the check as well. The "unreadable: "
    // in front keeps an error from being taken for a product name, and shows the reason in the
    // failed check.
    std::wstring readError;
    std::unique_ptr<VizProductStructure> part =
        VizBridgeZolQex::ReadProductStructureFile(TarvCore::WideFromPath(file), readError);
    return part != nullptr ? Utf8(part->GetProductName()) : "unreadable: " + Utf8(readError);
  }
  // The whole message is compared, so the path and the reason must both be exact.
  std::string Refused(const std::wstring& path, const std::string& reason) const {
    return "Cannot write " + Utf8(path) + " (" + reason + ").";
  }
};

TEST_F(PartWriterTest, TargetsThatAreNoRegularFileOrReadOnlyAreRefusedAndStayAsTheyWere) {
  // unchanged runs after the save and looks at the target itself. The lambdas that need a path
  // hold a copy of it, so they do not depend on the local variable.
  struct Row {
    std::string what;
    std::wstring path;
    std::string reason;
    std::function<bool()> unchanged;
  };
  std::vector<Row> rows;
  fs::create_directory(dir.Path() / "folder.qexps");
  const fs::path kept = dir.Path() / "folder.qexps";
  rows.push_back({"a directory", dir.File("folder.qexps"), "it is a directory", [kept] { return fs::is_empty(kept); }});
  // Root may open a file for writing whatever its mode, and a rename over it needs only a writable
  // folder. The refusal therefore has to come from looking at the mode, not from a failed open.
  const std::wstring readOnly = dir.Write("read-only.qexps", "old");
  fs::permissions(TarvCore::PathFromWide(readOnly),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  rows.push_back({"a file that its owner made read-only", readOnly, "the file is read-only",
                  [readOnly] { return ReadAll(TarvCore::PathFromWide(readOnly)) == "old"; }});
#if !defined(_WIN32)
  // POSIX only: links, pipes and device nodes.
  fs::create_directory_symlink(kept, dir.Path() / "to-folder.qexps");
  // is_symlink does not follow the link, so this shows that the link itself was not replaced.
  rows.push_back({"a link to a directory", dir.File("to-folder.qexps"), "it is a directory",
                  [this] { return fs::is_symlink(dir.Path() / "to-folder.qexps"); }});
  const fs::path pipe = dir.Path() / "pipe.qexps";
  // Opening a pipe for writing waits until someone reads from it. The writer must recognise the
  // pipe beforehand, or the save would hang here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  rows.push_back({"a pipe", TarvCore::WideFromPath(pipe), "it is not a regular file, but a device, a pipe or a socket",
                  [pipe] { return fs::is_fifo(pipe); }});
  // A device node of the test's own (as root, which the CI is), so that a failing check cannot
  // replace the system's; else a link to /dev/null, whose folder such a process cannot write.
  const fs::path device = dir.Path() / "device.qexps";
  if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) fs::create_symlink("/dev/null", device);
  // is_character_file follows links, so the check holds for the node made here and for the link to
  // /dev/null alike.
  rows.push_back({"a device", TarvCore::WideFromPath(device),
                  "it is not a regular file, but a device, a pipe or a socket",
                  [device] { return fs::is_character_file(device); }});
#endif
  // Taken once all targets exist. The comparison after the loop then shows any temporary file that
  // a refused save left behind.
  const std::vector<std::string> before = Listing(dir.Path());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_FALSE(Save(5, row.path));
    EXPECT_EQ(Utf8(error), Refused(row.path, row.reason));
    EXPECT_TRUE(row.unchanged());
    EXPECT_TRUE(written.empty());
  }
  EXPECT_EQ(Listing(dir.Path()), before);
  // Writable again, so that the folder can be removed on every system.
  fs::permissions(TarvCore::PathFromWide(readOnly), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(PartWriterTest, NamesUpToTheFileSystemsLimitSaveAndLongerOnesGiveTheSystemsReason) {
  // The lengths count the whole name: ".qexps" has 6 characters, so 255 means 249 times "p" plus
  // 6. At 255 no byte is left for a suffix, so a temporary file could not be named by lengthening
  // the target's name.
  for (std::size_t length : {235u, 240u, 255u}) {
    SCOPED_TRACE(length);
    // A new folder for each length, so the listing must hold exactly the one saved file.
    const support::TempDir folder;
    const std::string name = std::string(length - 6, 'p') + ".qexps";
    ASSERT_TRUE(Save(5, folder.File(name))) << Utf8(error);
    EXPECT_EQ(Listing(folder.Path()), std::vector<std::string>{name});
    EXPECT_EQ(PartAt(folder.Path() / name), "Bolt");
  }
  // 250 + 6 = 256 characters, one more than the longest name that was saved above.
  const std::wstring tooLong = dir.File(std::string(250, 'p') + ".qexps");
  EXPECT_FALSE(Save(5, tooLong));
#if defined(_WIN32)
  // The system's wording is not fixed here, so only the start of the message is compared.
  EXPECT_EQ(Utf8(error).rfind("Cannot write " + Utf8(tooLong) + " (", 0), 0u) << Utf8(error);
#else
  EXPECT_EQ(Utf8(error), Refused(tooLong, "File name too long"));
#endif
  // The saves that succeeded went to folders of their own, so this one must still be empty.
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST_F(PartWriterTest, AnEmptyNameOrOneWithANulIsRefusedBeforeAnythingIsOpened) {
  const std::wstring victim = dir.Write("victim.txt", "precious");
  // The path reads "victim.txt", NUL, ".qexps". A system call that takes a C string would stop at
  // the NUL and open victim.txt, so the whole name has to be checked before that. The message
  // shows the NUL as a backslash and a zero.
  std::wstring withNul = victim;
  withNul += L'\0';
  withNul += L".qexps";
  const struct {
    const char* what;
    std::wstring path;
    std::string message;
  } rows[] = {
      {"the folder alone", dir.File(""), Refused(dir.File(""), "the file name is empty")},
      {"nothing", L"", Refused(L"", "the file name is empty")},
      {"a NUL after a file's name", withNul,
       "Cannot write " + Utf8(victim) + "\\0.qexps (the file name holds a NUL character)."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_FALSE(Save(5, row.path));
    EXPECT_EQ(Utf8(error), row.message);
  }
  EXPECT_EQ(ReadAll(TarvCore::PathFromWide(victim)), "precious");
  EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"victim.txt"});
}

TEST_F(PartWriterTest, AnAssemblyIsRefusedAndAnEntryWithOnlyNullChildrenIsNone) {
  // "Frame" has geometry of its own, yet its child "Nut" still makes it an assembly. The message
  // names the instance, so that the user can find it.
  const struct {
    const char* what;
    int refId;
    std::string message;
  } rows[] = {
      {"known by its ID", 1,
       "Reference 1 is an assembly: its instance \"Top\" has sub-instances, and only a part can be saved as a part."},
      {"known by its container", 7,
       "Reference 7 is an assembly: its instance \"Frame\" has sub-instances, and only a part can be saved as a part."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_FALSE(Save(row.refId, dir.File("assembly.qexps")));
    EXPECT_EQ(Utf8(error), row.message);
  }
  // Has to come before the save below, which does put a file into the folder.
  EXPECT_TRUE(fs::is_empty(dir.Path()));
  // The only child of "Empty" is null and does not count as a sub-instance, so the reference is
  // saved as a part.
  ASSERT_TRUE(Save(9, dir.File("empty.qexps"))) << Utf8(error);
  EXPECT_EQ(PartAt(dir.Path() / "empty.qexps"), "Empty");
}

#if !defined(_WIN32)
// POSIX only: the mode bits and symbolic links.

TEST_F(PartWriterTest, AReplacedFileKeepsItsMode) {
  // None of the modes is 0644, which a new file gets under the common umask 022, so a replacement
  // that took the default would show. All of them let the owner write, since a read-only file
  // would be refused.
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0604), fs::perms(0755)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const std::wstring file = dir.Write("moded.qexps", "old");
    fs::permissions(TarvCore::PathFromWide(file), mode);
    ASSERT_TRUE(Save(5, file)) << Utf8(error);
    EXPECT_EQ(fs::status(TarvCore::PathFromWide(file)).permissions(), mode);
    EXPECT_EQ(PartAt(TarvCore::PathFromWide(file)), "Bolt");
  }
}

TEST_F(PartWriterTest, ALinkIsWrittenThroughToTheFileThatItNames) {
  const support::TempDir other;
  const fs::path named = other.Path() / "named.qexps";
  // In the relative row ".." is resolved from the folder that holds the link, so both temporary
  // folders must lie in the same parent. In the last row the target does not exist, and the save
  // has to create it there, not in place of the link.
  const struct {
    const char* what;
    std::vector<std::pair<std::string, fs::path>> links;  // name in `dir`, what it holds
    bool namedExists;
  } rows[] = {
      {"an absolute link", {{"link.qexps", named}}, true},
      {"a relative link", {{"link.qexps", fs::path("..") / other.Path().filename() / "named.qexps"}}, true},
      {"a link to a link", {{"link.qexps", dir.Path() / "second.qexps"}, {"second.qexps", named}}, true},
      {"a link to a file still to be made", {{"link.qexps", named}}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Clears what the row before left; removing a file that does not exist is no error.
    fs::remove(named);
    if (row.namedExists) std::ofstream(named) << "old";
    for (const auto& [name, target] : row.links) fs::create_symlink(target, dir.Path() / name);
    ASSERT_TRUE(Save(5, dir.File("link.qexps"))) << Utf8(error);
    for (const auto& [name, target] : row.links) {
      EXPECT_TRUE(fs::is_symlink(dir.Path() / name)) << name;
      // The link must still hold the same target. A rename onto the link's own name would have put
      // a regular file in its place.
      EXPECT_EQ(fs::read_symlink(dir.Path() / name), target) << name;
      // Removes the link and not the file that it names. The folder must then be empty, which also
      // shows that no temporary file stayed beside the link.
      fs::remove(dir.Path() / name);
    }
    EXPECT_EQ(PartAt(named), "Bolt");
    // The same check for the folder of the real file.
    EXPECT_EQ(Listing(other.Path()), std::vector<std::string>{"named.qexps"});
    EXPECT_TRUE(fs::is_empty(dir.Path()));
  }
}

TEST_F(PartWriterTest, LinksThatDoNotEndAreRefused) {
  // Each link names the other, so following them never reaches a file. The system gives up with
  // the reason expected below.
  fs::create_symlink(dir.Path() / "b.qexps", dir.Path() / "a.qexps");
  fs::create_symlink(dir.Path() / "a.qexps", dir.Path() / "b.qexps");
  EXPECT_FALSE(Save(5, dir.File("a.qexps")));
  EXPECT_EQ(Utf8(error), Refused(dir.File("a.qexps"), "Too many levels of symbolic links"));
  EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"a.qexps", "b.qexps"}));
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "a.qexps"));
}
#endif

}  // namespace
