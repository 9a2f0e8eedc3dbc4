#pragma once
/// The setters of the boolean loading options whose argument is "on" and whose result is the
/// value written: one template, one row per command.
#include <string>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/policy/FamilyCommand.h"
#include "commands/policy/LoadingFlags.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

/// Writes "on" through the row's Flag, returns it, then lets the row react to it.
template <class Derived, class Row>
class LoadingFlagSwitch : public QEXCommandBase {
 public:
  ~LoadingFlagSwitch() override = default;

  QEX_PROPERTY(LoadingFlagSwitch, bool, On, on_) = Row::kOnDefault;
  QEX_PROPERTY(LoadingFlagSwitch, bool, ReturnValue, returnValue_) = false;

 protected:
  LoadingFlagSwitch() { RegisterReflectionInfo(); }

 private:
  void RegisterReflectionInfo() {
    RegisterCommandInfo(Row::kScriptName, Row::kDescription);
    QEX_REGISTER_ARGUMENT(Primitive, ZOLCommandsNamespace::BoolType, On, "on", Row::kOnDescription,
                          Row::OnDetailedDescription(), CommandBase::Required);
    QEX_REGISTER_RESULT(Primitive, ZOLCommandsNamespace::BoolType, Row::kResultDescription,
                        CommandBase::EMPTY_DETAILED_DESCRIPTION);
    RegisterArgumentList(*this, {"on"});
  }
  void RunImpl() override {
    Row::Flag::Write(on_);
    returnValue_ = on_;
    Row::AfterWrite(on_);
  }
};

/// A row whose argument has no detailed description and that does nothing after the write.
struct LoadingFlagSwitchDefaults {
  static const std::wstring& OnDetailedDescription() { return CommandBase::EMPTY_DETAILED_DESCRIPTION; }
  static void AfterWrite(bool) {}
};

struct SetFlattenAssembliesRow : LoadingFlagSwitchDefaults {
  using Flag = FlattenAssembliesFlag;
  static constexpr bool kOnDefault = false;
  static constexpr const char* kScriptName = "SetFlattenAssemblies";
  static constexpr const wchar_t* kDescription = L"Sets the FlattenAssemblies.";
  static constexpr const wchar_t* kOnDescription =
      L"True to turn flattening of assemblies on, false to turn flattening of assemblies off.";
  static constexpr const wchar_t* kResultDescription = L"The state of flattening of assemblies.";
  /// Prints "PMI Import has been disabled." on every run that turns flattening on.
  static void AfterWrite(bool on);
};

struct SetGraphicalModeRow : LoadingFlagSwitchDefaults {
  using Flag = SettingsFlag<&TarvCore::Settings::graphicalMode>;
  static constexpr bool kOnDefault = true;
  static constexpr const char* kScriptName = "SetGraphicalMode";
  static constexpr const wchar_t* kDescription =
      L"Switches QEX to only import graphical data (VisuData). In this mode there is no BREP imported.";
  static constexpr const wchar_t* kOnDescription = L"Enables graphical mode.";
  static constexpr const wchar_t* kResultDescription = L"Current Mode.";
  static const std::wstring& OnDetailedDescription();
};

struct SetDynamicLoadRow : LoadingFlagSwitchDefaults {
  using Flag = SettingsFlag<&TarvCore::Settings::dynamicLoad>;
  static constexpr bool kOnDefault = false;
  static constexpr const char* kScriptName = "SetDynamicLoad";
  static constexpr const wchar_t* kDescription = L"Turns dynamic loading (Render while load completes) on or off.";
  static constexpr const wchar_t* kOnDescription = L"True to turn dynamic loading on, false to turn dynamic loading off.";
  static constexpr const wchar_t* kResultDescription = L"The state of dynamic loading.";
};

QEX_FAMILY_COMMAND(SetFlattenAssemblies, LoadingFlagSwitch<SetFlattenAssemblies, SetFlattenAssembliesRow>);
QEX_FAMILY_COMMAND(SetGraphicalMode, LoadingFlagSwitch<SetGraphicalMode, SetGraphicalModeRow>);
QEX_FAMILY_COMMAND(SetDynamicLoad, LoadingFlagSwitch<SetDynamicLoad, SetDynamicLoadRow>);

}  // namespace Tarv::Qex
