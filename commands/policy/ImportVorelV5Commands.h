/*
 * Describes each VorelV5 option as a row of constants that both templates read, so a getter and
 * its setter cannot drift apart in the option they reach. The templates take the command class as
 * Derived, which gives each command a base type of its own, and the row as the source of texts and
 * member pointers. A further option needs a row here, two declarations below and two matching
 * instances in the source file.
 */
#pragma once
/// The three boolean VorelV5 import options: a getter and a setter per option, from one
/// template each and one row per option. The templates' members are defined in
/// ImportVorelV5CommandMembers.h, and instantiated (and exported) in ImportVorelV5Commands.cpp.

#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/policy/FamilyCommand.h"
#include "commands/policy/PolicyOptions.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

/// Returns the option as the VorelV5 import group holds it.
template <class Derived, class Row>
class VorelV5FlagGetter : public QEXCommandBase {
 public:
  ~VorelV5FlagGetter() override;

  // Starts as false, so before the first successful run the value says nothing about the option.
  QEX_EXPORTED_PROPERTY(VorelV5FlagGetter, bool, ReturnValue, returnValue_) = false;

 protected:
  // Protected, so the template serves only as a base for the concrete commands.
  VorelV5FlagGetter();

 private:
  void RegisterReflectionInfo();
  void RunImpl() override;
};

/// Hands "setflag" to the VorelV5 import group; the result is the library's answer.
template <class Derived, class Row>
class VorelV5FlagSetter : public QEXCommandBase {
 public:
  ~VorelV5FlagSetter() override;

  // The flag starts as true, meaning "turn the option on", until a caller assigns something else.
  QEX_EXPORTED_PROPERTY(VorelV5FlagSetter, bool, SetFlag, setflag_) = true;
  QEX_EXPORTED_PROPERTY(VorelV5FlagSetter, bool, ReturnValue, returnValue_) = false;

 protected:
  VorelV5FlagSetter();

 private:
  void RegisterReflectionInfo();
  void RunImpl() override;
};

// A row is never instantiated as an object; the templates use its static members at compile time.
// The getter template reads the kGet members and the setter template the kSet members.
struct ImportVorelV5InWorkRow {
  static constexpr const char* kGetName = "GetInWork";
  static constexpr const char* kSetName = "SetInWork";
  static constexpr const wchar_t* kGetDescription = L"Gets whether VOREL V5 InWorkObject is processed or not.";
  static constexpr const wchar_t* kSetDescription = L"Sets whether VOREL V5 InWorkObject is processed or not.";
  static constexpr const wchar_t* kSetFlagDescription = L"whether to process or not";
  // Because auto deduces the pointer type, the named member must not be overloaded.
  static constexpr auto kGet = &QexPluginImportVorelV5::GetInWork;
  static constexpr auto kSet = &QexPluginImportVorelV5::SetInWork;
};

// The command classes say Names while scripts see "GetLongNames" and "SetLongNames"; the row is
// what links the two.
struct ImportVorelV5NamesRow {
  static constexpr const char* kGetName = "GetLongNames";
  static constexpr const char* kSetName = "SetLongNames";
  static constexpr const wchar_t* kGetDescription = L"Gets whether VOREL V5 produces long names or not.";
  static constexpr const wchar_t* kSetDescription = L"Sets whether VOREL V5 produces long names or not.";
  static constexpr const wchar_t* kSetFlagDescription = L"whether to produce long names or not";
  static constexpr auto kGet = &QexPluginImportVorelV5::GetLongNames;
  static constexpr auto kSet = &QexPluginImportVorelV5::SetLongNames;
};

struct ImportVorelV5UnfoldingRow {
  static constexpr const char* kGetName = "GetUnfolding";
  static constexpr const char* kSetName = "SetUnfolding";
  static constexpr const wchar_t* kGetDescription = L"Gets whether assembly instances are unfolded or not.";
  static constexpr const wchar_t* kSetDescription = L"Sets whether assembly instances are unfolded or not.";
  static constexpr const wchar_t* kSetFlagDescription = L"whether to unfold or not";
  static constexpr auto kGet = &QexPluginImportVorelV5::GetUnfolding;
  static constexpr auto kSet = &QexPluginImportVorelV5::SetUnfolding;
};

// The script name leaves out the format: SetImportVorelV5InWork registers as "SetInWork".
QEX_EXPORTED_FAMILY_COMMAND(SetImportVorelV5InWork, VorelV5FlagSetter, ImportVorelV5InWorkRow);
QEX_EXPORTED_FAMILY_COMMAND(GetImportVorelV5InWork, VorelV5FlagGetter, ImportVorelV5InWorkRow);
QEX_EXPORTED_FAMILY_COMMAND(SetImportVorelV5Names, VorelV5FlagSetter, ImportVorelV5NamesRow);
QEX_EXPORTED_FAMILY_COMMAND(GetImportVorelV5Names, VorelV5FlagGetter, ImportVorelV5NamesRow);
QEX_EXPORTED_FAMILY_COMMAND(SetImportVorelV5Unfolding, VorelV5FlagSetter, ImportVorelV5UnfoldingRow);
QEX_EXPORTED_FAMILY_COMMAND(GetImportVorelV5Unfolding, VorelV5FlagGetter, ImportVorelV5UnfoldingRow);

}  // namespace Tarv::Qex
