// The import option commands: the boolean options of a format group, and the search paths of
// every format that ImportFormats.def gives them.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "TarvQex/QEXPluginOptions.h"
#include "support/ListedMembers.h"
#include "support/QexCommandCall.h"
#include "support/ScopedOptions.h"

namespace {

using namespace support;

// The boolean options: their module, setter and getter, and the option's name for the library.
const struct {
  const char* module;
  const char* setter;
  const char* getter;
  const char* option;
} kFlags[] = {
    {"QEX.Policy.Import.VorelV5", "SetInWork", "GetInWork", "Import.VorelV5.InWork"},
    {"QEX.Policy.Import.VorelV5", "SetLongNames", "GetLongNames", "Import.VorelV5.LongNames"},
    {"QEX.Policy.Import.VorelV5", "SetUnfolding", "GetUnfolding", "Import.VorelV5.Unfolding"},
};

// The modules of the search-path setters as the import list declares them, so that a format
// added to the list is checked here too.
const std::vector<std::string>& PathModules() {
  // The vector is filled on the first call and then kept, so later calls return the same list in
  // the order of the import list.
  static const std::vector<std::string> modules = [] {
    std::vector<std::string> found;
    ForEachListedMember([&found](auto row, const std::string& module, const char*) {
      using Row = typename decltype(row)::type;
      // The type comparison needs nothing of a row but its argument type, so a plain condition
      // compiles for each of them.
      if (std::is_same_v<Tarv::Qex::ArgumentOf<Row>, Tarv::Qex::PathsArgument>) found.push_back(module);
    });
    return found;
  }();
  return modules;
}

// The import list's setters of boolean options, as "<module> <script name>".
std::vector<std::string> ListedFlagSetters() {
  std::vector<std::string> setters;
  ForEachListedMember([&setters](auto row, const std::string& module, const char*) {
    using Row = typename decltype(row)::type;
    // Rows with another argument type have the body discarded at compile time, so Row::kTexts is
    // named only for boolean setters. The rfind from position 0 is a starts-with test, which drops
    // boolean setters outside the import modules.
    if constexpr (std::is_same_v<Tarv::Qex::ArgumentOf<Row>, Tarv::Qex::SetFlagArgument>)
      if (module.rfind("QEX.Policy.Import.", 0) == 0) setters.push_back(module + " " + Row::kTexts.scriptName);
  });
  return setters;
}

TEST(ImportFlagTable, HoldsEveryBooleanOptionOfTheList) {
  std::vector<std::string> tabled;
  for (const auto& flag : kFlags) tabled.push_back(std::string(flag.module) + " " + flag.setter);
  std::vector<std::string> listed = ListedFlagSetters();
  // A walk that finds nothing stops the test here, instead of showing up as three surplus rows in
  // kFlags.
  ASSERT_FALSE(listed.empty());
  // Sorting both sides takes the order out of the comparison but keeps duplicates, so a row
  // entered twice still fails.
  std::sort(tabled.begin(), tabled.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(tabled, listed) << "every boolean import option needs its row in kFlags";
}

class ImportOptionCommands : public CommandTest {};

TEST_F(ImportOptionCommands, VorelV5FlagsAreSetAndReadBack) {
  for (const auto& flag : kFlags) {
    SCOPED_TRACE(flag.setter);
    // Starting from false makes true a real change, and the last false proves that a set flag can
    // be cleared again.
    for (bool value : {false, true, false}) {
      // The setter's result means success, not the stored value: it is true even when false is
      // stored.
      EXPECT_TRUE(AsFlag(Call(flag.module, flag.setter, {Flag(value)})));
      EXPECT_EQ(AsFlag(Call(flag.module, flag.getter)), value);
    }
  }
}

TEST_F(ImportOptionCommands, AVorelV5FlagSetterReturnsTheLibrarysAnswer) {
  for (const auto& flag : kFlags) {
    SCOPED_TRACE(flag.setter);
    const bool before = AsFlag(Call(flag.module, flag.getter));
    // As a std::string the name is compared by its characters, and the rule keeps its own copy.
    const std::string option = flag.option;
    ScopedRefusalRule refusal([option](const std::string& name, const std::wstring&) { return name == option; });
    // The opposite of the current value is sent, so a write that went through in spite of the
    // refusal would show in the getter below.
    EXPECT_FALSE(AsFlag(Call(flag.module, flag.setter, {Flag(!before)})));
    EXPECT_EQ(AsFlag(Call(flag.module, flag.getter)), before);
  }
}

TEST_F(ImportOptionCommands, SearchPathsBelongToTheirFormatOnly) {
  ASSERT_FALSE(PathModules().empty());
  for (const std::string& module : PathModules()) {
    SCOPED_TRACE(module);
    // Each path carries its module's name, for example "D:/refs/QEX.Policy.Import.NX", so a match
    // under another module can only mean shared storage.
    const std::wstring paths = L"D:/refs/" + std::wstring(module.begin(), module.end());
    EXPECT_TRUE(AsFlag(Call(module, "SetPaths", {Text(paths)})));
    for (const std::string& other : PathModules()) {
      const std::wstring got = AsText(Call(other, "GetPaths"));
      if (other == module)
        EXPECT_EQ(got, paths);
      else
        EXPECT_NE(got, paths) << other;
    }
  }
}

TEST_F(ImportOptionCommands, SetPathsWithoutArgumentPassesTheEmptyText) {
  // Two paths are stored first, so the empty text read at the end comes from the call without
  // argument and not from the initial state.
  ASSERT_TRUE(AsFlag(Call("QEX.Policy.Import.NX", "SetPaths", {Text(L"E:/a;E:/b")})));
  EXPECT_TRUE(AsFlag(Call("QEX.Policy.Import.NX", "SetPaths")));
  EXPECT_EQ(AsText(Call("QEX.Policy.Import.NX", "GetPaths")), L"");
}

TEST_F(ImportOptionCommands, SetPathsAnswersTrueEvenWhenTheLibraryRefuses) {
  // The rule refuses every option. Unlike the flag setters, SetPaths still answers true, so only
  // the getter's empty text shows that nothing was stored.
  ScopedRefusalRule refusal([](const std::string&, const std::wstring&) { return true; });
  for (const std::string& module : PathModules()) {
    SCOPED_TRACE(module);
    EXPECT_TRUE(AsFlag(Call(module, "SetPaths", {Text(L"F:/x")})));
    EXPECT_EQ(AsText(Call(module, "GetPaths")), L"");
  }
}

TEST_F(ImportOptionCommands, AllTwentyTwoRefuseWithoutTheSingleton) {
  {
    // The guard lives only in this inner block. The singleton has to be back for the last loop,
    // which reads the paths to show that the refused "G:/y" was not kept.
    ScopedOptionsUnavailable unavailable;
    for (const auto& flag : kFlags) {
      EXPECT_EQ(PlainFailure(flag.module, flag.setter, {Flag(true)}), "unable to set 3D Qexlink policy");
      EXPECT_EQ(PlainFailure(flag.module, flag.getter), "unable to set 3D Qexlink policy");
    }
    for (const std::string& module : PathModules()) {
      SCOPED_TRACE(module);
      EXPECT_EQ(PlainFailure(module, "SetPaths", {Text(L"G:/y")}), "unable to set 3D Qexlink policy");
      EXPECT_EQ(PlainFailure(module, "GetPaths"), "unable to set 3D Qexlink policy");
    }
  }
  for (const std::string& module : PathModules()) EXPECT_EQ(AsText(Call(module, "GetPaths")), L"") << module;
}

}  // namespace
