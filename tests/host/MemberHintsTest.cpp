// The text that the member hints read: a line of a script as the engine numbers it, and the
// paths of names that a line calls a member on.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "MemberHints.h"

namespace {

using Path = std::vector<std::string_view>;

TEST(MemberHints, ALineIsNumberedByEveryLineEndOfTheEngine) {
  const std::string source =
      "one\ntwo\r\nthree\rfour\xE2\x80\xA8"
      "five\xE2\x80\xA9six\n";
  const char* const lines[] = {"one", "two", "three", "four", "five", "six", ""};
  for (int number = 1; number <= 7; ++number)
    EXPECT_EQ(qexhost::SourceLine(source, number), lines[number - 1]) << "line " << number;
  EXPECT_EQ(qexhost::SourceLine(source, 8), "");
  EXPECT_EQ(qexhost::SourceLine("no line end", 1), "no line end");
  EXPECT_EQ(qexhost::SourceLine("x", 0), "");
}

TEST(MemberHints, APathIsThePlainNamesBeforeTheCalledMember) {
  const struct {
    const char* line;
    std::vector<Path> paths;
  } rows[] = {
      {"QEX.Get(1);", {{"QEX"}}},
      {"x = QEX.Policy.Export.STL.Get();", {{"QEX", "Policy", "Export", "STL"}}},
      {"QEX . Policy\t.Get\t(", {{"QEX", "Policy"}}},
      {"new QEX.Get()", {{"QEX"}}},
      {"a.Get() + b.c.Get(x.Get)", {{"a"}, {"b", "c"}}},
      {"$a._b1.Get()", {{"$a", "_b1"}}},
      // Reached through no plain path, or not called, or another member.
      {"f().Get()", {}},
      {"a[0].Get()", {}},
      {"a.1b.Get()", {}},
      {"Get()", {}},
      {"a.Get", {}},
      {"a.GetMore()", {}},
      {"a.reGet()", {}},
      {"", {}},
  };
  for (const auto& row : rows) EXPECT_EQ(qexhost::CalledPaths(row.line, "Get"), row.paths) << row.line;
}

}  // namespace
