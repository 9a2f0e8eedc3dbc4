// The option tables and the rules over them: the lists that scripts see, a value without a
// name, and how a wide name is narrowed and compared.
#include <string>
#include <vector>

#include "TarvQex/QEXPluginOptions.h"
#include "commands/policy/OptionTables.h"
#include "support/QexCommandCall.h"

namespace {

using namespace support;
using namespace Tarv::Qex;

std::vector<std::string> Names(const EnumInfo& table) {
  std::vector<std::string> names;
  // The walk keeps the table's own order, which the callers rely on when they compare whole
  // vectors or take the first and last name.
  for (EnumInfo::const_iterator entry = table.Begin(); entry != table.End(); ++entry) names.push_back(entry->first);
  return names;
}

class ExportVersionLists : public CommandTest {};

TEST_F(ExportVersionLists, ListEveryVersionOfTheirFormatInTableOrder) {
  struct Row {
    const char* module;
    std::vector<std::wstring> names;
  };
  // The names are compared as whole vectors, so a version added, dropped or moved in a table needs
  // the same change here.
  const Row rows[] = {
      {"QEX.Policy.Export.XDWK", {L"Unknown", L"Current", L"Arc", L"Bay", L"Cove", L"Dell", L"Esk"}},
      {"QEX.Policy.Export.Orlo",
       {L"Unknown", L"Current", L"Alder", L"Birch", L"Cedar", L"Dogwood", L"Elm", L"Fir", L"Ginkgo", L"Hazel"}},
      {"QEX.Policy.Export.VorelV5",
       {L"Unknown", L"Current", L"Amber", L"Beryl", L"Coral", L"Dune", L"Ember", L"Flint", L"Garnet", L"Heath",
        L"Iris"}},
      {"QEX.Policy.Export.Parasolid",
       {L"Unknown", L"Current", L"12", L"13", L"14", L"15", L"16", L"17", L"18", L"19", L"20", L"21", L"22", L"23",
        L"24", L"25", L"26", L"27"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.module);
    EXPECT_EQ(AsTexts(Call(row.module, "ListExportVersions")), row.names);
  }
  // The lists need no option singleton.
  Tarv::Qex::QEXPluginOptions::SetAvailable(false);
  // Seven is the number of XDWK names above, from "Unknown" to "Esk".
  EXPECT_EQ(AsTexts(Call("QEX.Policy.Export.XDWK", "ListExportVersions")).size(), 7u);
}

TEST(OptionTables, ValuesRunFromZeroInInsertionOrder) {
  for (const EnumInfoBuilder build :
       {&MakeExportSaveModeSTLEnumInfo, &MakeLengthUnitEnumInfo, &MakeExportVersionOrloEnumInfo,
        &MakeExportVersionVorelV5EnumInfo, &MakeExportVersionParasolidEnumInfo, &MakeExportVersionXDWKEnumInfo}) {
    const EnumInfo table = build();
    // The count restarts for each table, so a gap or a repeated value fails at its entry. For the
    // STL modes it runs Unknown 0, Text 1, BinaryLE 2.
    int expected = 0;
    for (EnumInfo::const_iterator entry = table.Begin(); entry != table.End(); ++entry)
      EXPECT_EQ(entry->second, expected++);
  }
  EXPECT_EQ(Names(MakeExportSaveModeSTLEnumInfo()), (std::vector<std::string>{"Unknown", "Text", "BinaryLE"}));
  // Fourteen entries numbered from zero end at 13, the value of "Angstrom"; the next test uses 14
  // as the first value without a name.
  EXPECT_EQ(MakeLengthUnitEnumInfo().Size(), 14u);
  EXPECT_EQ(Names(MakeLengthUnitEnumInfo()).front(), "Millimeter");
  EXPECT_EQ(Names(MakeLengthUnitEnumInfo()).back(), "Angstrom");
}

TEST(OptionTables, AValueWithoutANameIsANewVersion) {
  // The values tried lie just outside a table: 14 is one past the last length unit, and -1 is one
  // below the first version.
  EXPECT_EQ(Thrown([] { EnumValueToName(MakeLengthUnitEnumInfo(), 14); }),
            Expected(Failure::Plain, "New version, command needs to be updated"));
  EXPECT_EQ(Thrown([] { EnumValueToName(MakeExportVersionXDWKEnumInfo(), -1); }),
            Expected(Failure::Plain, "New version, command needs to be updated"));
  EXPECT_EQ(EnumValueToName(MakeLengthUnitEnumInfo(), 13), L"Angstrom");
}

TEST(OptionTables, NamesAreNarrowedToTheirLowBytesAndEndAtAZeroByte) {
  const EnumInfo table = MakeExportSaveModeSTLEnumInfo();
  // U+0154 narrows to 'T'; a zero unit ends the name.
  EXPECT_EQ(FindEnumValue(table,
                          L"\x0154"
                          L"ext"),
            1);
  // The length of 9 counts "Text", the zero and "junk". Without it the constructor would stop at
  // the zero and the lookup would never see the rest.
  EXPECT_EQ(FindEnumValue(table, std::wstring(L"Text\0junk", 9)), 1);
  EXPECT_EQ(FindEnumValue(table, L"BinaryLE"), 2);
  // A name has to match in full; the beginning of "BinaryLE" is not enough.
  EXPECT_FALSE(FindEnumValue(table, L"Binary").has_value());
  EXPECT_FALSE(FindEnumValue(table, L"").has_value());
  EXPECT_EQ(EnumNameToValue(table, L"Unknown", "head : \n"), 0);
  // The message is the given head, then each name on a line of its own in table order, then
  // "(empty)". Changing only the case of "BinaryLE" is enough to be refused.
  EXPECT_EQ(Thrown([&] { EnumNameToValue(table, L"binaryle", "head : \n"); }),
            Expected(Failure::Plain, "head : \nUnknown\nText\nBinaryLE\n(empty)"));
}

TEST(OptionTables, TheDefaultNameIsTheFirstEntrysName) {
  EXPECT_EQ(FirstEnumName(MakeExportSaveModeSTLEnumInfo()), L"Unknown");
  EXPECT_EQ(FirstEnumName(MakeLengthUnitEnumInfo()), L"Millimeter");
  EXPECT_EQ(FirstEnumName(MakeExportVersionParasolidEnumInfo()), L"Unknown");
  // A table without entries gives an empty text and does not fail, so the first entry is not read
  // blindly.
  EXPECT_EQ(FirstEnumName(EnumInfo()), L"");
}

}  // namespace
