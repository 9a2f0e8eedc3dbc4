#pragma once
/// The name tables of the enumerated options and the three rules that every getter and setter
/// over them applies: a value to its name, a name to its value (refused with the list of
/// accepted names), and the name that an omitted setter argument stands for.
#include <optional>
#include <string>

#include "ZOLCommandsInfra/EnumInfo.h"
#include "ZOLQex/ZOLQexLengthUnit.h"

namespace Tarv::Qex {

/// Builds one table anew on every call; no table is cached.
using EnumInfoBuilder = EnumInfo (*)();

/// "Unknown", "Text", "BinaryLE" (values 0 to 2).
EnumInfo MakeExportSaveModeSTLEnumInfo();
/// The library's name of each length unit 0 to 13, in that order.
EnumInfo MakeLengthUnitEnumInfo();
/// "Unknown", "Current", then the releases of each format, oldest first.
EnumInfo MakeExportVersionOrloEnumInfo();
EnumInfo MakeExportVersionVorelV5EnumInfo();
/// Release n has the value n - 10: "12" is 2, "27" is 17.
EnumInfo MakeExportVersionParasolidEnumInfo();
EnumInfo MakeExportVersionXDWKEnumInfo();

/// Appends the unit under the library's name for it, narrowed to its low bytes.
void AddLengthUnitToEnumInfo(EnumInfo& table, ZOLQexLengthUnitType unit);

/// The name of the first entry holding `value`, widened. Throws a plain exception "New version,
/// command needs to be updated" when no entry holds it.
std::wstring EnumValueToName(const EnumInfo& table, int value);

/// The value of the first entry whose name equals the narrowed `name` (exact, case-sensitive,
/// up to the first zero byte), or nothing.
std::optional<int> FindEnumValue(const EnumInfo& table, const std::wstring& name);

/// Throws the refusal of a name outside the table: a plain exception whose message is
/// `headText`, then each name followed by a newline, then "(empty)".
[[noreturn]] void RefuseEnumName(const EnumInfo& table, const char* headText);

/// FindEnumValue, refused with RefuseEnumName when the name is not in the table.
int EnumNameToValue(const EnumInfo& table, const std::wstring& name, const char* headText);

/// The name of the table's first entry, widened: what an omitted setter argument stands for.
std::wstring FirstEnumName(const EnumInfo& table);

}  // namespace Tarv::Qex
