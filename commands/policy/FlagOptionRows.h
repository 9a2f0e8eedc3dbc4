#pragma once
/// The rows of the boolean options' getters and setters (family layer, framework/FamilyCommand.h):
/// the import options of a format group, and the loading options of LoadingFlags.h. A row
/// takes a Flag: `static bool Read()` and `Write(bool)`, which answers whether the library took
/// the value (an import option) or answers nothing (a loading option).
#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/policy/PolicyOptions.h"
#include "framework/FamilyArgument.h"

namespace Tarv::Qex {

QEX_FAMILY_ARGUMENT(SetFlagArgument, bool, ZOLCommandsNamespace::BoolType, SetFlag, setflag_)
QEX_FAMILY_ARGUMENT(OnArgument, bool, ZOLCommandsNamespace::BoolType, On, on_)

/// One boolean option of an import group: the singleton's group accessor, then the group's
/// getter and setter.
template <auto Group, auto Get, auto Set>
struct ImportFlag {
  static bool Read() { return ((RequirePluginOptions().*Group)().*Get)(); }
  static bool Write(bool on) { return ((RequirePluginOptions().*Group)().*Set)(on); }
};

/// Returns the flag.
template <class Flag>
struct FlagGetterRow {
  using Value = bool;
  using ValueType = ZOLCommandsNamespace::BoolType;
  static void Read(bool& result) { result = Flag::Read(); }
};

/// Hands "setflag" (true unless given) to the flag; the result is the library's answer.
template <class Flag>
struct FlagSetterRow {
  using Value = bool;
  using ValueType = ZOLCommandsNamespace::BoolType;
  using Argument = SetFlagArgument;
  static bool ArgumentDefault() { return true; }
  static void Apply(bool flag, bool& result) { result = Flag::Write(flag); }
};

/// Writes "on" through the flag, returns it, then lets `afterWrite` react to it.
template <class Flag, bool kOnDefault, void (*afterWrite)(bool)>
struct FlagSwitchRow {
  using Value = bool;
  using ValueType = ZOLCommandsNamespace::BoolType;
  using Argument = OnArgument;
  static bool ArgumentDefault() { return kOnDefault; }
  static void Apply(bool on, bool& result) {
    Flag::Write(on);
    result = on;
    afterWrite(on);
  }
};

/// The reaction of a switch that does nothing after the write.
inline void NothingAfterWrite(bool) {}

}  // namespace Tarv::Qex
