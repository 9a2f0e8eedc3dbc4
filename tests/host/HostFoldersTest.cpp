// The folders that the host gives a script: its own, absolute, and one scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostFolders.h"

namespace {

TEST(HostFolders, TheScriptFolderIsAbsoluteAndHoldsTheScript) {
  const struct {
    const char* script;
    std::filesystem::path folder;
  } rows[] = {
      {"tour.js", std::filesystem::current_path()},
      {"examples/tour.js", std::filesystem::current_path() / "examples"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.script);
    const std::filesystem::path folder(qexhost::ScriptFolder(row.script));
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_EQ(folder.lexically_normal(), row.folder.lexically_normal());
  }
}

TEST(HostFolders, TheScratchFolderIsMadeOnceEmptyAndKept) {
  const std::filesystem::path scratch(qexhost::ScratchFolder());
  ASSERT_TRUE(std::filesystem::is_directory(scratch));
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
  // The temporary folder may end in a separator; the scratch folder's parent does not.
  EXPECT_EQ(scratch.parent_path(), (std::filesystem::temp_directory_path() / "x").parent_path());
  EXPECT_EQ(std::filesystem::path(qexhost::ScratchFolder()), scratch);
}

}  // namespace
