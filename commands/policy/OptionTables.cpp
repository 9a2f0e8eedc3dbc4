/*
 * Builds the name tables of the enumerated options and translates between names and values. The
 * fixed lists take each value from the name's position, while the unit table asks the library for
 * its names on each build. Lookups scan a table from its front, so the first match wins. Tables
 * hold narrow names and callers use wide ones, so the lookups convert between the two.
 */
#include "commands/policy/OptionTables.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/MessageException.h"
#include "framework/WideNarrow.h"

namespace Tarv::Qex {

namespace {

// Appends the names in order with the values 0, 1, 2, ...
EnumInfo MakeSequentialEnumInfo(std::initializer_list<std::string_view> names) {
  // A name's position is its value, so inserting or removing a name in the middle of a list shifts
  // every later value. In the Orlo list "Unknown" is 0, "Current" 1 and "Alder" 2.
  EnumInfo table;
  int value = 0;
  for (const std::string_view name : names) table.AddValue(std::string(name), value++);
  return table;
}

}  // namespace

EnumInfo MakeExportSaveModeSTLEnumInfo() { return MakeSequentialEnumInfo({"Unknown", "Text", "BinaryLE"}); }

void AddLengthUnitToEnumInfo(EnumInfo& table, ZOLQexLengthUnitType unit) {
  const std::wstring name = ZOLQexLengthUnitUtils::LengthUnitToString(unit).ToWChar();
  table.AddValue(NarrowLowByte(name), unit);
}

EnumInfo MakeLengthUnitEnumInfo() {
  // The library's fourteen units, 0 to 13.
  constexpr int kLengthUnits = 14;
  // Only units below the count get an entry; for a higher unit value EnumValueToName finds nothing
  // and throws.
  EnumInfo table;
  for (int unit = 0; unit < kLengthUnits; ++unit)
    AddLengthUnitToEnumInfo(table, static_cast<ZOLQexLengthUnitType>(unit));
  return table;
}

EnumInfo MakeExportVersionOrloEnumInfo() {
  return MakeSequentialEnumInfo(
      {"Unknown", "Current", "Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Ginkgo", "Hazel"});
}

EnumInfo MakeExportVersionVorelV5EnumInfo() {
  return MakeSequentialEnumInfo(
      {"Unknown", "Current", "Amber", "Beryl", "Coral", "Dune", "Ember", "Flint", "Garnet", "Heath", "Iris"});
}

EnumInfo MakeExportVersionParasolidEnumInfo() {
  return MakeSequentialEnumInfo({"Unknown", "Current", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22",
                                 "23", "24", "25", "26", "27"});
}

EnumInfo MakeExportVersionXDWKEnumInfo() {
  return MakeSequentialEnumInfo({"Unknown", "Current", "Arc", "Bay", "Cove", "Dell", "Esk"});
}

std::wstring EnumValueToName(const EnumInfo& table, int value) {
  for (auto entry = table.Begin(); entry != table.End(); ++entry)
    if (entry->second == value) return WidenBytes(entry->first);
  throw MessageException("New version, command needs to be updated");
}

std::optional<int> FindEnumValue(const EnumInfo& table, const std::wstring& name) {
  // The entries are narrow, so the wide name is converted once before the scan. With the zero-byte
  // rule, a name "Text", zero, "x" still finds "Text".
  const std::string narrowed = NarrowLowByte(name);
  // Compared as zero-terminated texts: a zero byte ends either name.
  for (auto entry = table.Begin(); entry != table.End(); ++entry)
    if (std::strcmp(entry->first.c_str(), narrowed.c_str()) == 0) return entry->second;
  return std::nullopt;
}

void RefuseEnumName(const EnumInfo& table, const char* headText) {
  // For the save-mode table the text after the head is "Unknown", "Text" and "BinaryLE" on a line
  // each, then "(empty)".
  std::string message = headText;
  for (auto entry = table.Begin(); entry != table.End(); ++entry) message += entry->first + "\n";
  message += "(empty)";
  throw MessageException(message);
}

int EnumNameToValue(const EnumInfo& table, const std::wstring& name, const char* headText) {
  // The test is for presence, not for a non-zero value: "Unknown" has the value 0 and must be
  // returned, not refused.
  if (const std::optional<int> value = FindEnumValue(table, name)) return *value;
  RefuseEnumName(table, headText);
}

std::wstring FirstEnumName(const EnumInfo& table) {
  // An empty table has no first entry to dereference, so it yields an empty name; the fixed lists
  // yield "Unknown".
  return table.Begin() == table.End() ? std::wstring() : WidenBytes(table.Begin()->first);
}

}  // namespace Tarv::Qex
