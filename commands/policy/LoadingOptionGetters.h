#pragma once
/// The getters of the boolean loading options: one template, one row per command. The
/// template's members are defined in LoadingOptionGetterMembers.h, and instantiated (and, for
/// the exported commands, exported) in LoadingOptionGetters.cpp.

#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/policy/FamilyCommand.h"
#include "commands/policy/LoadingFlags.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

/// Returns the flag that the row's Flag reads.
template <class Derived, class Row>
class LoadingFlagGetter : public QEXCommandBase {
 public:
  ~LoadingFlagGetter() override;

  QEX_EXPORTED_PROPERTY(LoadingFlagGetter, bool, ReturnValue, returnValue_) = false;

 protected:
  LoadingFlagGetter();

 private:
  void RegisterReflectionInfo();
  void RunImpl() override;
};

struct GetFlattenAssembliesRow {
  using Flag = FlattenAssembliesFlag;
  static constexpr const char* kScriptName = "GetFlattenAssemblies";
  static constexpr const wchar_t* kDescription = L"Gets the FlattenAssemblies Flag's current state.";
  static constexpr const wchar_t* kResultDescription = L"The state of flattening of assemblies.";
};

struct GetGraphicalModeRow {
  using Flag = SettingsFlag<&TarvCore::Settings::graphicalMode>;
  static constexpr const char* kScriptName = "GetGraphicalMode";
  static constexpr const wchar_t* kDescription = L"Returns true if graphical mode is on.";
  static constexpr const wchar_t* kResultDescription = L"State of graphical mode.";
};

// The two open-as-QEX getters read the same setting.
struct GetOpenAsQEXRow {
  using Flag = SettingsFlag<&TarvCore::Settings::openAsQEX>;
  static constexpr const char* kScriptName = "GetOpenAsQEX";
  static constexpr const wchar_t* kDescription = L"Gets the QEX preference option OpenAsQEX's current state.";
  static constexpr const wchar_t* kResultDescription = L"On or Off.";
};

struct GetProductStructureModeRow {
  using Flag = SettingsFlag<&TarvCore::Settings::openAsQEX>;
  static constexpr const char* kScriptName = "GetProductStructureMode";
  static constexpr const wchar_t* kDescription =
      L"Gets the QEX setting to open all models as Product Structure Documents.";
  static constexpr const wchar_t* kResultDescription = L"On or Off.";
};

QEX_OUT_OF_LINE_FAMILY_COMMAND(GetFlattenAssemblies, LoadingFlagGetter, GetFlattenAssembliesRow);
QEX_OUT_OF_LINE_FAMILY_COMMAND(GetGraphicalMode, LoadingFlagGetter, GetGraphicalModeRow);
QEX_EXPORTED_FAMILY_COMMAND(GetOpenAsQEX, LoadingFlagGetter, GetOpenAsQEXRow);
QEX_EXPORTED_FAMILY_COMMAND(GetProductStructureMode, LoadingFlagGetter, GetProductStructureModeRow);

}  // namespace Tarv::Qex
