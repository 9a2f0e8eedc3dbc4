// What the export commands add to the table rules: the DWK test of the Iges and Step units
// setters and the notice of a non-default export version.
#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "TarvCore/MessageType.h"
#include "TarvQex/QEXPluginOptions.h"
#include "support/ListedMembers.h"
#include "support/QexCommandCall.h"
#include "support/ScopedSession.h"

namespace {

using namespace support;
using Tarv::Qex::QEXPluginOptions;

QEXPluginOptions& Options() { return *QEXPluginOptions::Instance(); }

class ExportUnitsInDWKContext : public CommandTest {
 protected:
  void SetUp() override { Options().SetModelerName("DWK"); }
};

struct VersionFormat {
  const char* module;
  const wchar_t* notice;
  const wchar_t* newest;  // shows the display name of "Current"
  const wchar_t* older;
  const wchar_t* olderDisplay;
};

const VersionFormat kVersionFormats[] = {
    {"QEX.Policy.Export.Orlo", L"Orlo Format has been set to non default export version : ", L"Hazel", L"Birch",
     L"Orlo Birch"},
    {"QEX.Policy.Export.VorelV5", L"VorelV5 Format has been set to non default export version : ", L"Iris", L"Amber",
     L"VorelV5 Amber"},
    {"QEX.Policy.Export.Parasolid", L"Parasolid Format has been set to non default export version : ", L"27", L"12",
     L"Parasolid V12"},
    {"QEX.Policy.Export.XDWK", L"XDWK Format has been set to non default export version : ", L"Esk", L"Dell",
     L"XDWK Dell"},
};

// The export units setters and whether each refuses in a DWK context.
const struct {
  const char* module;
  bool refusesInDWK;
} kExportUnits[] = {
    {"QEX.Policy.Export.Orlo", false},
    {"QEX.Policy.Export.Iges", true},
    {"QEX.Policy.Export.Step", true},
};

// The modules of the list's members whose argument is `Argument`, in the list's order.
template <class Argument>
std::vector<std::string> ListedModulesOf() {
  std::vector<std::string> modules;
  ForEachListedMember([&modules](auto row, const std::string& module, const char*) {
    if (std::is_same_v<Tarv::Qex::ArgumentOf<typename decltype(row)::type>, Argument>) modules.push_back(module);
  });
  return modules;
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ExportTables, HoldEveryUnitsAndVersionSetterOfTheList) {
  std::vector<std::string> units;
  for (const auto& row : kExportUnits) units.emplace_back(row.module);
  std::vector<std::string> listedUnits;
  for (const std::string& module : ListedModulesOf<Tarv::Qex::UnitsArgument>())
    if (module.rfind("QEX.Policy.Export.", 0) == 0) listedUnits.push_back(module);
  ASSERT_FALSE(listedUnits.empty());
  EXPECT_EQ(Sorted(units), Sorted(listedUnits)) << "every export units setter needs its row in kExportUnits";

  std::vector<std::string> versions;
  for (const auto& format : kVersionFormats) versions.emplace_back(format.module);
  const std::vector<std::string> listedVersions = ListedModulesOf<Tarv::Qex::VersionArgument>();
  ASSERT_FALSE(listedVersions.empty());
  EXPECT_EQ(Sorted(versions), Sorted(listedVersions)) << "every version setter needs its row in kVersionFormats";
}

TEST_F(ExportUnitsInDWKContext, TheRefusingSettersRefuseEvenANameOutsideTheTable) {
  for (const auto& row : kExportUnits) {
    if (!row.refusesInDWK) continue;
    const char* module = row.module;
    SCOPED_TRACE(module);
    const std::wstring before = Options().GetPolicy().ToString();
    EXPECT_EQ(PlainFailure(module, "SetExportUnits", {Text(L"Furlong")}), "option not supported in DWK context");
    EXPECT_EQ(PlainFailure(module, "SetExportUnits", {Text(L"Inch")}), "option not supported in DWK context");
    EXPECT_EQ(PlainFailure(module, "SetExportUnits"), "option not supported in DWK context");
    EXPECT_EQ(Options().GetPolicy().ToString(), before);
    // Reading is not refused.
    EXPECT_EQ(AsText(Call(module, "GetExportUnits")), L"Millimeter");
  }
}

TEST_F(ExportUnitsInDWKContext, TheOthersSetTheUnitsAsInAnyContext) {
  for (const auto& row : kExportUnits) {
    if (row.refusesInDWK) continue;
    SCOPED_TRACE(row.module);
    EXPECT_TRUE(AsFlag(Call(row.module, "SetExportUnits", {Text(L"Foot")})));
    EXPECT_EQ(AsText(Call(row.module, "GetExportUnits")), L"Foot");
  }
}

TEST_F(ExportUnitsInDWKContext, OrloMakesNoSuchTest) {
  EXPECT_TRUE(AsFlag(Call("QEX.Policy.Export.Orlo", "SetExportUnits", {Text(L"Inch")})));
  EXPECT_EQ(Options().GetExportUnits().GetOrlo(), ZOLQexLengthUnit_Inch);
  const std::string message = PlainFailure("QEX.Policy.Export.Orlo", "SetExportUnits", {Text(L"Furlong")});
  EXPECT_EQ(message.rfind("Invalid Orlo export units, expected values : \nMillimeter\n", 0), 0u) << message;
}

TEST_F(ExportUnitsInDWKContext, OnlyTheExactModelerNameCounts) {
  for (const char* other : {"dwk", "DWK ", "ORLO"}) {
    Options().SetModelerName(other);
    SCOPED_TRACE(other);
    EXPECT_TRUE(AsFlag(Call("QEX.Policy.Export.Step", "SetExportUnits", {Text(L"Foot")})));
  }
}

TEST_F(ExportUnitsInDWKContext, AMissingSingletonIsReportedFirst) {
  QEXPluginOptions::SetAvailable(false);
  EXPECT_EQ(PlainFailure("QEX.Policy.Export.Iges", "SetExportUnits", {Text(L"Furlong")}),
            "unable to set 3D Qexlink policy");
}

class ExportVersionNotices : public CommandTest {
 protected:
  std::vector<std::pair<std::wstring, TarvCore::MessageType>> Messages() const {
    return session_.Session().GetMessages();
  }
  support::ScopedSession session_;
};

TEST_F(ExportVersionNotices, ANonDefaultReleaseIsAnnouncedOnce) {
  for (const auto& format : kVersionFormats) {
    SCOPED_TRACE(format.module);
    const std::size_t before = Messages().size();
    EXPECT_TRUE(AsFlag(Call(format.module, "SetExportVersion", {Text(format.older)})));
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), before + 1);
    EXPECT_EQ(messages.back().first, std::wstring(format.notice) + format.olderDisplay);
    EXPECT_EQ(static_cast<int>(messages.back().second), 3);
    EXPECT_EQ(AsText(Call(format.module, "GetExportVersion")), format.older);
  }
}

TEST_F(ExportVersionNotices, DefaultsAndTheCurrentReleaseAreNotAnnounced) {
  for (const auto& format : kVersionFormats) {
    SCOPED_TRACE(format.module);
    for (const wchar_t* name : {L"Unknown", L"Current", format.newest}) {
      EXPECT_TRUE(AsFlag(Call(format.module, "SetExportVersion", {Text(name)})));
      EXPECT_EQ(AsText(Call(format.module, "GetExportVersion")), name);
    }
    EXPECT_TRUE(AsFlag(Call(format.module, "SetExportVersion")));  // "Unknown"
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ExportVersionNotices, ARefusedVersionIsNotAnnounced) {
  QEXPluginOptions::SetRefusalRule(
      [](const std::string& option, const std::wstring&) { return option.rfind("Export.Version.", 0) == 0; });
  for (const auto& format : kVersionFormats) {
    SCOPED_TRACE(format.module);
    EXPECT_EQ(PlainFailure(format.module, "SetExportVersion", {Text(format.older)}),
              "option not supported in current context");
    EXPECT_EQ(AsText(Call(format.module, "GetExportVersion")), L"Current");
    const std::string message = PlainFailure(format.module, "SetExportVersion", {Text(L"Latest")});
    EXPECT_EQ(message.find("export version, expected values : \nUnknown\nCurrent\n") != std::string::npos, true)
        << message;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST(ExportVersionWithoutSession, IsSetWithoutANotice) {
  support::ScopedPlatformState state;
  const auto root = CreateAndInitQexCommands();
  EXPECT_TRUE(AsFlag(
      CommandInvoker::Invoke(*root, "QEX.Policy.Export.Orlo", "SetExportVersion", CommandCall{{Text(L"Alder")}, {}})));
  EXPECT_EQ(QEXPluginOptions::Instance()->GetExportVersion().GetOrlo(), ZOLQexExportVersionOrlo_Alder);
}

}  // namespace
