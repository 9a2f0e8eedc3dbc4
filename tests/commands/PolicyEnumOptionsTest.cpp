// The getters and setters over the option tables, through the generic call path: every name of
// every table in order, the default of an omitted argument, the refusals in full, and that a
// refused setter leaves every option as it was.
#include <algorithm>
#include <cwctype>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "TarvQex/QEXPluginOptions.h"
#include "support/ListedMembers.h"
#include "support/QexCommandCall.h"
#include "support/ScopedOptions.h"

namespace {

using namespace support;
using Tarv::Qex::QEXPluginOptions;

QEXPluginOptions& Options() { return *QEXPluginOptions::Instance(); }
std::wstring PolicyText() { return Options().GetPolicy().ToString(); }

const std::vector<std::wstring> kUnits = {L"Millimeter", L"Centimeter", L"Decimeter", L"Meter",   L"Kilometer",
                                          L"Micrometer", L"Nanometer",  L"Inch",      L"Foot",    L"Yard",
                                          L"Mile",       L"Mil",        L"Microinch", L"Angstrom"};

struct EnumOption {
  const char* module;
  const char* setter;
  const char* getter;
  const char* headText;
  std::vector<std::wstring> names;
  std::function<int()> read;
};

const std::vector<EnumOption>& Rows() {
  static const std::vector<EnumOption> rows = {
      {"QEX.Policy.Export.STL",
       "SetSaveMode",
       "GetSaveMode",
       "Invalid STL save mode, expected values : \n",
       {L"Unknown", L"Text", L"BinaryLE"},
       [] { return static_cast<int>(Options().GetExportSaveMode().GetSTL()); }},
      {"QEX.Policy.Export.Orlo", "SetExportUnits", "GetExportUnits", "Invalid Orlo export units, expected values : \n",
       kUnits, [] { return static_cast<int>(Options().GetExportUnits().GetOrlo()); }},
      {"QEX.Policy.Export.Iges", "SetExportUnits", "GetExportUnits", "Invalid Iges export units, expected values : \n",
       kUnits, [] { return static_cast<int>(Options().GetExportUnits().GetIges()); }},
      {"QEX.Policy.Export.Step", "SetExportUnits", "GetExportUnits", "Invalid Step export units, expected values : \n",
       kUnits, [] { return static_cast<int>(Options().GetExportUnits().GetStep()); }},
      {"QEX.Policy.Export.Orlo",
       "SetExportVersion",
       "GetExportVersion",
       "Invalid Orlo export version, expected values : \n",
       {L"Unknown", L"Current", L"Alder", L"Birch", L"Cedar", L"Dogwood", L"Elm", L"Fir", L"Ginkgo", L"Hazel"},
       [] { return static_cast<int>(Options().GetExportVersion().GetOrlo()); }},
      {"QEX.Policy.Export.VorelV5",
       "SetExportVersion",
       "GetExportVersion",
       "Invalid VorelV5 export version, expected values : \n",
       {L"Unknown", L"Current", L"Amber", L"Beryl", L"Coral", L"Dune", L"Ember", L"Flint", L"Garnet", L"Heath",
        L"Iris"},
       [] { return static_cast<int>(Options().GetExportVersion().GetVorelV5()); }},
      {"QEX.Policy.Export.Parasolid",
       "SetExportVersion",
       "GetExportVersion",
       "Invalid Parasolid export version, expected values : \n",
       {L"Unknown", L"Current", L"12", L"13", L"14", L"15", L"16", L"17", L"18", L"19", L"20", L"21", L"22", L"23",
        L"24", L"25", L"26", L"27"},
       [] { return static_cast<int>(Options().GetExportVersion().GetParasolid()); }},
      {"QEX.Policy.Export.XDWK",
       "SetExportVersion",
       "GetExportVersion",
       "Invalid XDWK export version, expected values : \n",
       {L"Unknown", L"Current", L"Arc", L"Bay", L"Cove", L"Dell", L"Esk"},
       [] { return static_cast<int>(Options().GetExportVersion().GetXDWK()); }},
      {"QEX.Policy.Modeler.Orlo", "SetModelerUnits", "GetModelerUnits",
       "Invalid Orlo modeler units, expected values : \n", kUnits,
       [] { return static_cast<int>(Options().GetModelerUnits().GetOrlo()); }},
  };
  return rows;
}

// Whether a family row is the setter of an enumerated option.
template <class Row, class = void>
struct IsEnumOptionSetter : std::false_type {};
template <class Row>
struct IsEnumOptionSetter<Row, std::void_t<typename Row::EnumOption>> : std::true_type {};

TEST(EnumOptionTable, HoldsEveryEnumeratedOptionOfTheLists) {
  std::vector<std::string> listed;
  ForEachListedMember([&listed](auto row, const std::string& module, const char*) {
    using Row = typename decltype(row)::type;
    if constexpr (IsEnumOptionSetter<Row>::value) listed.push_back(module + " " + Row::kTexts.scriptName);
  });
  std::vector<std::string> tabled;
  for (const auto& row : Rows()) tabled.push_back(std::string(row.module) + " " + row.setter);
  std::sort(listed.begin(), listed.end());
  std::sort(tabled.begin(), tabled.end());
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(tabled, listed) << "every setter of an option table needs its row in Rows()";
}

std::string Refusal(const EnumOption& row) {
  std::string message = row.headText;
  for (const auto& name : row.names) message += std::string(name.begin(), name.end()) + "\n";
  return message + "(empty)";
}

std::wstring Lower(std::wstring text) {
  for (auto& c : text) c = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
  return text;
}

class EnumOptionCommands : public CommandTest {};

TEST_F(EnumOptionCommands, EachNameSetsTheValueOfItsPlaceInTheTableAndReadsBack) {
  for (const auto& row : Rows()) {
    for (std::size_t value = 0; value < row.names.size(); ++value) {
      SCOPED_TRACE(std::string(row.module) + " " + row.setter + " " +
                   std::string(row.names[value].begin(), row.names[value].end()));
      EXPECT_TRUE(AsFlag(Call(row.module, row.setter, {Text(row.names[value])})));
      EXPECT_EQ(row.read(), static_cast<int>(value));
      EXPECT_EQ(AsText(Call(row.module, row.getter)), row.names[value]);
    }
  }
}

TEST_F(EnumOptionCommands, AnOmittedArgumentSetsTheFirstEntry) {
  for (const auto& row : Rows()) {
    SCOPED_TRACE(std::string(row.module) + " " + row.setter);
    ASSERT_TRUE(AsFlag(Call(row.module, row.setter, {Text(row.names[1])})));
    ASSERT_EQ(row.read(), 1);
    EXPECT_TRUE(AsFlag(Call(row.module, row.setter)));
    EXPECT_EQ(row.read(), 0);
    EXPECT_EQ(AsText(Call(row.module, row.getter)), row.names[0]);
  }
}

TEST_F(EnumOptionCommands, ANameOutsideTheTableIsRefusedWithEveryNameAndChangesNothing) {
  for (const auto& row : Rows()) {
    // An empty name is not an omitted one; names compare case-sensitively.
    for (const std::wstring& name : {std::wstring(), Lower(row.names[1]), row.names[1] + L" "}) {
      SCOPED_TRACE(std::string(row.module) + " " + row.setter + " '" + std::string(name.begin(), name.end()) + "'");
      const std::wstring before = PolicyText();
      EXPECT_EQ(PlainFailure(row.module, row.setter, {Text(name)}), Refusal(row));
      EXPECT_EQ(PolicyText(), before);
    }
  }
}

TEST_F(EnumOptionCommands, TheSaveModeRefusalReadsInFull) {
  EXPECT_EQ(PlainFailure("QEX.Policy.Export.STL", "SetSaveMode", {Text(L"text")}),
            "Invalid STL save mode, expected values : \nUnknown\nText\nBinaryLE\n(empty)");
}

TEST_F(EnumOptionCommands, ParasolidReleasesMapToTheirNumberLessTen) {
  const char* module = "QEX.Policy.Export.Parasolid";
  ASSERT_TRUE(AsFlag(Call(module, "SetExportVersion", {Text(L"12")})));
  EXPECT_EQ(Options().GetExportVersion().GetParasolid(), ZOLQexExportVersionParasolid_12);
  EXPECT_EQ(static_cast<int>(Options().GetExportVersion().GetParasolid()), 2);
  ASSERT_TRUE(AsFlag(Call(module, "SetExportVersion", {Text(L"27")})));
  EXPECT_EQ(static_cast<int>(Options().GetExportVersion().GetParasolid()), 17);
  for (const wchar_t* outside : {L"11", L"28"}) {
    const std::string message = PlainFailure(module, "SetExportVersion", {Text(outside)});
    EXPECT_EQ(message.rfind("Invalid Parasolid export version, expected values : \nUnknown\nCurrent\n12\n13\n", 0), 0u)
        << message;
    EXPECT_EQ(static_cast<int>(Options().GetExportVersion().GetParasolid()), 17);
  }
}

TEST_F(EnumOptionCommands, ASetterThatTheLibraryRefusesChangesNothing) {
  for (const auto& row : Rows()) {
    SCOPED_TRACE(std::string(row.module) + " " + row.setter);
    ScopedRefusalRule refusal([](const std::string&, const std::wstring&) { return true; });
    const std::wstring before = PolicyText();
    const int value = row.read();
    EXPECT_EQ(PlainFailure(row.module, row.setter, {Text(row.names[2])}), "option not supported in current context");
    EXPECT_EQ(row.read(), value);
    EXPECT_EQ(PolicyText(), before);
  }
}

TEST_F(EnumOptionCommands, WithoutTheOptionSingletonGettersAndSettersRefuse) {
  QEXPluginOptions::SetAvailable(false);
  for (const auto& row : Rows()) {
    SCOPED_TRACE(std::string(row.module) + " " + row.setter);
    // The singleton is tested before the name is looked at.
    EXPECT_EQ(PlainFailure(row.module, row.setter, {Text(L"no such name")}), "unable to set 3D Qexlink policy");
    EXPECT_EQ(PlainFailure(row.module, row.setter, {Text(row.names[1])}), "unable to set 3D Qexlink policy");
    EXPECT_EQ(PlainFailure(row.module, row.getter), "unable to set 3D Qexlink policy");
  }
}

TEST_F(EnumOptionCommands, ANamedArgumentReachesTheSetterThroughItsOptionsConstructor) {
  EXPECT_TRUE(AsFlag(CallNamed("QEX.Policy.Export.Iges", "SetExportUnits", "units", Text(L"Inch"))));
  EXPECT_EQ(Options().GetExportUnits().GetIges(), ZOLQexLengthUnit_Inch);
  EXPECT_TRUE(AsFlag(CallNamed("QEX.Policy.Export.STL", "SetSaveMode", "mode", Text(L"Text"))));
  EXPECT_EQ(Options().GetExportSaveMode().GetSTL(), ZOLQexExportSaveMode_Text);
  EXPECT_TRUE(AsFlag(CallNamed("QEX.Policy.Export.XDWK", "SetExportVersion", "version", Text(L"Cove"))));
  EXPECT_EQ(Options().GetExportVersion().GetXDWK(), ZOLQexExportVersionXDWK_Cove);
}

}  // namespace
