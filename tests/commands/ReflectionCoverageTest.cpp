// The reflection tables against the module tree: every command of the tree has exactly one
// row, and every row names a command of the tree, so that a command added without its row
// fails here rather than going unchecked.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "ReflectionRows.h"
#include "support/ExpectedReflection.h"
#include "support/QexCommandCall.h"

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\n  " + name;
  return text;
}

TEST(ReflectionCoverage, TheTablesHoldEveryCommandOfTheTreeOnce) {
  const support::QexCommandCall call;
  std::vector<std::string> tree = support::CommandsOfTree(call.Root());
  std::vector<std::string> rows;
  for (const auto& table : {DocumentCommandRows(), PickCommandRows(), PolicyCommandRows()})
    for (const support::ExpectedCommand& row : table) rows.push_back(row.module + " " + row.scriptName);
  std::sort(tree.begin(), tree.end());
  std::sort(rows.begin(), rows.end());
  ASSERT_FALSE(tree.empty());

  std::vector<std::string> twice;
  for (auto row = std::adjacent_find(rows.begin(), rows.end()); row != rows.end();
       row = std::adjacent_find(row + 1, rows.end()))
    twice.push_back(*row);
  std::vector<std::string> withoutRow;
  std::set_difference(tree.begin(), tree.end(), rows.begin(), rows.end(), std::back_inserter(withoutRow));
  std::vector<std::string> withoutCommand;
  std::set_difference(rows.begin(), rows.end(), tree.begin(), tree.end(), std::back_inserter(withoutCommand));
  EXPECT_TRUE(withoutRow.empty()) << "commands of the tree without a row (ReflectionRows.h):" << Joined(withoutRow);
  EXPECT_TRUE(withoutCommand.empty()) << "rows without a command of the tree:" << Joined(withoutCommand);
  EXPECT_TRUE(twice.empty()) << "commands with more than one row:" << Joined(twice);
}

}  // namespace
