#pragma once
/// The rows of the getters, setters and lists over an option table (family layer,
/// framework/FamilyCommand.h), serving every enumerated option: STL save mode, export units,
/// export versions, modeler units. Each takes an Option that names the option
/// (QEX_ENUM_OPTION, EnumOptionMembers.h, declares it):
///
///   struct Option {
///     static int Read(QEXPluginOptions&);
///     static bool Write(QEXPluginOptions&, int value);     // the library's answer
///     static constexpr const char* kHeadText;              // ends with " : \n"
///     static constexpr EnumInfoBuilder kTable;
///     // the tests the setter makes around the table walk, and its reaction to a set value
///     static void BeforeWalk(const QEXPluginOptions&), AfterWalk(const QEXPluginOptions&);
///     static void AfterSet(int value);
///   };
///
/// and the setters and getters of one kind of option share their Texts (ExportUnitsTexts).
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/policy/OptionTables.h"
#include "commands/policy/PolicyOptions.h"
#include "framework/FamilyArgument.h"
#include "framework/WideNarrow.h"

namespace Tarv::Qex {

// The setter's name argument, named after its property.
QEX_FAMILY_ARGUMENT(ModeArgument, std::wstring, ZOLCommandsNamespace::WStringType, Mode, argument_)
QEX_FAMILY_ARGUMENT(UnitsArgument, std::wstring, ZOLCommandsNamespace::WStringType, Units, argument_)
QEX_FAMILY_ARGUMENT(VersionArgument, std::wstring, ZOLCommandsNamespace::WStringType, Version, argument_)

/// Reads and writes an enumerated option through its group of the option singleton: the
/// singleton's group accessor, then the group's getter and setter. An option that reacts to a
/// value once the library has taken it hides AfterSet.
template <auto GroupOf, auto Get, auto Set>
struct GroupOption {
  static void AfterSet(int) {}
  static int Read(QEXPluginOptions& options) { return static_cast<int>(((options.*GroupOf)().*Get)()); }
  static bool Write(QEXPluginOptions& options, int value) {
    using Value = std::decay_t<decltype(((options.*GroupOf)().*Get)())>;
    const Value typed = static_cast<Value>(value);
    return ((options.*GroupOf)().*Set)(typed);
  }
};

/// Returns the option's current value as its name; "New version, command needs to be updated"
/// when the table has no entry for it.
template <class Option>
struct EnumOptionGetterRow {
  using Value = std::wstring;
  using ValueType = ZOLCommandsNamespace::WStringType;
  static void Read(std::wstring& result) {
    const int value = Option::Read(RequirePluginOptions());
    result = EnumValueToName(Option::kTable(), value);
  }
};

/// Sets the option to the value of the name argument; an omitted argument stands for the
/// table's first name. The tests come in a fixed order: the singleton, the option's test before
/// the walk, the walk, its test after it, the refusal of a name outside the table, the
/// library's answer. A failed test changes no option.
template <class Option, class Texts>
struct EnumOptionSetterRow {
  using EnumOption = Option;
  using Value = bool;
  using ValueType = ZOLCommandsNamespace::BoolType;
  using Argument = typename Texts::Argument;
  static constexpr ArgumentTexts kArgument = Texts::kArgument;
  static std::wstring ArgumentDefault() { return FirstEnumName(Option::kTable()); }
  static void Apply(const std::wstring& name, bool& result) {
    QEXPluginOptions& options = RequirePluginOptions();
    Option::BeforeWalk(options);
    const EnumInfo table = Option::kTable();
    const std::optional<int> value = FindEnumValue(table, name);
    Option::AfterWalk(options);
    if (!value) RefuseEnumName(table, Option::kHeadText);
    RequireAccepted(Option::Write(options, *value));
    Option::AfterSet(*value);
    result = true;
  }
};

/// Appends every name of the option's table to the result, in table order.
template <class Option>
struct EnumOptionListRow {
  using Value = std::vector<std::wstring>;
  using ValueType = ZOLCommandsNamespace::VectorOfWStringType;
  static void Read(std::vector<std::wstring>& result) {
    const EnumInfo table = Option::kTable();
    for (auto entry = table.Begin(); entry != table.End(); ++entry) result.push_back(WidenBytes(entry->first));
  }
};

/// What the setters and getters of one kind of option share: the setter's argument, and the
/// script names and result descriptions of both.
struct ExportVersionTexts {
  using Argument = VersionArgument;
  static constexpr ArgumentTexts kArgument{"version",
                                           L"Version to be used, if not passed, it will set the default value.",
                                           nullptr, CommandBase::Optional, true};
  static constexpr const char* kSetName = "SetExportVersion";
  static constexpr const wchar_t* kSetResult = L"version has been set.";
  static constexpr const char* kGetName = "GetExportVersion";
  static constexpr const wchar_t* kGetResult = L"export version currently set.";
};
struct UnitsArgumentTexts {
  using Argument = UnitsArgument;
  static constexpr ArgumentTexts kArgument{"units", L"Units to be used, if not passed, it will set the default value.",
                                           nullptr, CommandBase::Optional, true};
  static constexpr const wchar_t* kSetResult = L"units have been set.";
};
struct ExportUnitsTexts : UnitsArgumentTexts {
  static constexpr const char* kSetName = "SetExportUnits";
  static constexpr const char* kGetName = "GetExportUnits";
  static constexpr const wchar_t* kGetResult = L"export units currently set.";
};
struct ModelerUnitsTexts : UnitsArgumentTexts {
  static constexpr const char* kSetName = "SetModelerUnits";
  static constexpr const char* kGetName = "GetModelerUnits";
  static constexpr const wchar_t* kGetResult = L"modeler units currently set.";
};
struct ExportSaveModeTexts {
  using Argument = ModeArgument;
  static constexpr ArgumentTexts kArgument{"mode", L"Export mode : Text, BinaryLE.", nullptr, CommandBase::Optional,
                                           true};
  static constexpr const char* kSetName = "SetSaveMode";
  static constexpr const wchar_t* kSetResult = L"Save mode have been set.";
  static constexpr const char* kGetName = "GetSaveMode";
  static constexpr const wchar_t* kGetResult = L"export save mode currently set.";
};

}  // namespace Tarv::Qex
