// The import option commands: the three VorelV5 flags and the search paths of every format
// that ImportFormats.def gives them.
#include <string>
#include <type_traits>
#include <vector>

#include "TarvQex/QEXPluginOptions.h"
#include "support/ListedMembers.h"
#include "support/QexCommandCall.h"
#include "support/ScopedOptions.h"

namespace {

using namespace support;

constexpr const char* kVorelV5 = "QEX.Policy.Import.VorelV5";
const char* const kFlagSetters[] = {"SetInWork", "SetLongNames", "SetUnfolding"};
const char* const kFlagGetters[] = {"GetInWork", "GetLongNames", "GetUnfolding"};
const char* const kFlagOptions[] = {"Import.VorelV5.InWork", "Import.VorelV5.LongNames", "Import.VorelV5.Unfolding"};

// The modules of the search-path setters as the import list declares them, so that a format
// added to the list is checked here too.
const std::vector<std::string>& PathModules() {
  static const std::vector<std::string> modules = [] {
    std::vector<std::string> found;
    ForEachListedMember([&found](auto row, const std::string& module, const char*) {
      using Row = typename decltype(row)::type;
      if (std::is_same_v<Tarv::Qex::ArgumentOf<Row>, Tarv::Qex::PathsArgument>) found.push_back(module);
    });
    return found;
  }();
  return modules;
}

class ImportOptionCommands : public CommandTest {};

TEST_F(ImportOptionCommands, VorelV5FlagsAreSetAndReadBack) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kFlagSetters[i]);
    for (bool value : {false, true, false}) {
      EXPECT_TRUE(AsFlag(Call(kVorelV5, kFlagSetters[i], {Flag(value)})));
      EXPECT_EQ(AsFlag(Call(kVorelV5, kFlagGetters[i])), value);
    }
  }
}

TEST_F(ImportOptionCommands, AVorelV5FlagSetterReturnsTheLibrarysAnswer) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kFlagSetters[i]);
    const bool before = AsFlag(Call(kVorelV5, kFlagGetters[i]));
    const std::string option = kFlagOptions[i];
    ScopedRefusalRule refusal([option](const std::string& name, const std::wstring&) { return name == option; });
    EXPECT_FALSE(AsFlag(Call(kVorelV5, kFlagSetters[i], {Flag(!before)})));
    EXPECT_EQ(AsFlag(Call(kVorelV5, kFlagGetters[i])), before);
  }
}

TEST_F(ImportOptionCommands, SearchPathsBelongToTheirFormatOnly) {
  ASSERT_FALSE(PathModules().empty());
  for (const std::string& module : PathModules()) {
    SCOPED_TRACE(module);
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
  ASSERT_TRUE(AsFlag(Call("QEX.Policy.Import.NX", "SetPaths", {Text(L"E:/a;E:/b")})));
  EXPECT_TRUE(AsFlag(Call("QEX.Policy.Import.NX", "SetPaths")));
  EXPECT_EQ(AsText(Call("QEX.Policy.Import.NX", "GetPaths")), L"");
}

TEST_F(ImportOptionCommands, SetPathsAnswersTrueEvenWhenTheLibraryRefuses) {
  ScopedRefusalRule refusal([](const std::string&, const std::wstring&) { return true; });
  for (const std::string& module : PathModules()) {
    SCOPED_TRACE(module);
    EXPECT_TRUE(AsFlag(Call(module, "SetPaths", {Text(L"F:/x")})));
    EXPECT_EQ(AsText(Call(module, "GetPaths")), L"");
  }
}

TEST_F(ImportOptionCommands, AllTwentyTwoRefuseWithoutTheSingleton) {
  {
    ScopedOptionsUnavailable unavailable;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(PlainFailure(kVorelV5, kFlagSetters[i], {Flag(true)}), "unable to set 3D Qexlink policy");
      EXPECT_EQ(PlainFailure(kVorelV5, kFlagGetters[i]), "unable to set 3D Qexlink policy");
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
