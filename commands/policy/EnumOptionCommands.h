#pragma once
/// The getter and the setter over an option table: one template each, serving every
/// enumerated option (STL save mode, export units, export versions, modeler units). A row
/// names the option: its script names and texts, its table, how the option singleton reads and
/// writes it, and the tests the setter makes around the table walk.
///
///   struct Row : EnumOptionRowDefaults {
///     template <class D> using ArgumentBase = UnitsArgument<D>;  // the setter's name argument
///     static constexpr const char* kGetName, kSetName;
///     static constexpr const wchar_t* kGetDescription, kSetDescription;
///     static constexpr const wchar_t* kGetResultDescription, kSetResultDescription;
///     static constexpr const char* kHeadText;              // ends with " : \n"
///     static constexpr EnumInfoBuilder kTable;
///     static int Read(QEXPluginOptions&);
///     static bool Write(QEXPluginOptions&, int value);     // the library's answer
///   };
///
/// In every family template of this folder the first argument is the command class itself, the
/// template's only user (FamilyCommand.h).
#include <optional>
#include <string>
#include <type_traits>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/policy/NameArguments.h"
#include "commands/policy/OptionTables.h"
#include "commands/policy/PolicyOptions.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

/// The hooks of a setter row that makes no test of its own around the table walk.
struct EnumOptionRowDefaults {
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
struct GroupOption {
  static int Read(QEXPluginOptions& options) { return static_cast<int>(((options.*GroupOf)().*Get)()); }
  static bool Write(QEXPluginOptions& options, int value) {
    using Value = std::decay_t<decltype(((options.*GroupOf)().*Get)())>;
    const Value typed = static_cast<Value>(value);
    return ((options.*GroupOf)().*Set)(typed);
  }
};

/// Returns the option's current value as its name; "New version, command needs to be updated"
/// when the table has no entry for it.
template <class Derived, class Row>
class EnumOptionGetter : public QEXCommandBase {
 public:
  ~EnumOptionGetter() override = default;

  QEX_PROPERTY(EnumOptionGetter, std::wstring, ReturnValue, returnValue_);

 protected:
  EnumOptionGetter() { RegisterReflectionInfo(); }

 private:
  void RegisterReflectionInfo() {
    RegisterCommandInfo(Row::kGetName, Row::kGetDescription);
    QEX_REGISTER_RESULT(NonPrimitive, ZOLCommandsNamespace::WStringType, Row::kGetResultDescription,
                        CommandBase::EMPTY_DETAILED_DESCRIPTION);
    RegisterArgumentList(*this, {});
  }
  void RunImpl() override {
    const int value = Row::Read(RequirePluginOptions());
    returnValue_ = EnumValueToName(Row::kTable(), value);
  }
};

/// Sets the option to the value of the name argument; an omitted argument stands for the
/// table's first name. The tests come in a fixed order: the singleton, the row's test before
/// the walk, the walk, the row's test after it, the refusal of a name outside the table, the
/// library's answer. A failed test changes no option.
template <class Derived, class Row>
class EnumOptionSetter : public Row::template ArgumentBase<Derived> {
  using NameArgument = typename Row::template ArgumentBase<Derived>;

 public:
  ~EnumOptionSetter() override = default;

  QEX_PROPERTY(EnumOptionSetter, bool, ReturnValue, returnValue_) = false;

 protected:
  EnumOptionSetter() { RegisterReflectionInfo(); }

 private:
  void RegisterReflectionInfo() {
    this->RegisterCommandInfo(Row::kSetName, Row::kSetDescription);
    this->RegisterArgument();
    // Spelled out rather than through QEX_REGISTER_RESULT: the base is dependent here.
    this->template RegisterPrimitiveReturnValue<bool, ZOLCommandsNamespace::BoolType>(
        Row::kSetResultDescription, CommandBase::EMPTY_DETAILED_DESCRIPTION, &SetReturnValueStatic,
        &GetReturnValueStatic, &SetReturnValueStaticES, &GetReturnValueStaticES);
    RegisterArgumentList(*this, {NameArgument::kArgumentName});
    this->SetArgument(FirstEnumName(Row::kTable()));
  }

  void RunImpl() override {
    QEXPluginOptions& options = RequirePluginOptions();
    Row::BeforeWalk(options);
    const EnumInfo table = Row::kTable();
    const std::optional<int> value = FindEnumValue(table, this->Argument());
    Row::AfterWalk(options);
    if (!value) RefuseEnumName(table, Row::kHeadText);
    RequireAccepted(Row::Write(options, *value));
    Row::AfterSet(*value);
    returnValue_ = true;
  }
};

}  // namespace Tarv::Qex
