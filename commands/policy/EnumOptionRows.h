#pragma once
/// The rows of the getters, setters and lists over an option table (family layer,
/// framework/FamilyCommand.h), serving every enumerated option: STL save mode, export units,
/// export versions, modeler units. Each takes an Option that names the option:
///
///   struct Option {
///     static int Read(QEXPluginOptions&);
///     static bool Write(QEXPluginOptions&, int value);     // the library's answer
///     static constexpr const char* kHeadText;              // ends with " : \n"
///     static constexpr EnumInfoBuilder kTable;
///     // the tests the setter makes around the table walk (EnumOptionDefaults)
///     static void BeforeWalk(const QEXPluginOptions&), AfterWalk(const QEXPluginOptions&);
///     static void AfterSet(int value);
///   };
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

/// The hooks of an option that makes no test of its own around the table walk.
struct EnumOptionDefaults {
  /// Before the argument is looked at.
  static void BeforeWalk(const QEXPluginOptions&) {}
  /// After the walk, whether or not it found the name.
  static void AfterWalk(const QEXPluginOptions&) {}
  /// Once the library has taken the value.
  static void AfterSet(int) {}
};

/// Reads and writes an enumerated option through its group of the option singleton: the
/// singleton's group accessor, then the group's getter and setter.
template <auto GroupOf, auto Get, auto Set>
struct GroupOption : EnumOptionDefaults {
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
template <class Option, class NameArgument>
struct EnumOptionSetterRow {
  using EnumOption = Option;
  using Value = bool;
  using ValueType = ZOLCommandsNamespace::BoolType;
  using Argument = NameArgument;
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

/// The texts that the setters of one kind of option share: the argument and the result.
struct ExportVersionTexts {
  static constexpr ArgumentTexts kArgument{"version",
                                           L"Version to be used, if not passed, it will set the default value.",
                                           nullptr, CommandBase::Optional, true};
};
struct UnitsTexts {
  static constexpr ArgumentTexts kArgument{"units", L"Units to be used, if not passed, it will set the default value.",
                                           nullptr, CommandBase::Optional, true};
};
struct SaveModeTexts {
  static constexpr ArgumentTexts kArgument{"mode", L"Export mode : Text, BinaryLE.", nullptr, CommandBase::Optional,
                                           true};
};

}  // namespace Tarv::Qex
