/*
 * Pairs one row, holding the texts, the value table and the accessors of the STL save mode, with
 * the setter and getter templates to form two command classes.
 */
#pragma once
/// The STL save-mode commands of the export branch.
#include "commands/policy/EnumOptionCommands.h"
#include "commands/policy/FamilyCommand.h"

namespace Tarv::Qex {

// The option is reached in two steps: the save-mode group of the plugin options, then the STL
// getter or setter of that group.
struct ExportSaveModeSTLRow : EnumOptionRowDefaults,
                              GroupOption<&QEXPluginOptions::GetExportSaveMode, &QexPluginExportSaveMode::GetSTL,
                                          &QexPluginExportSaveMode::SetSTL> {
  template <class D>
  using ArgumentBase = ModeArgument<D>;
  // The registered names carry no format, unlike the class names; only the texts below mention
  // STL.
  static constexpr const char* kGetName = "GetSaveMode";
  static constexpr const char* kSetName = "SetSaveMode";
  static constexpr const wchar_t* kGetDescription = L"Gets the save mode to be used to export to the STL Format.";
  static constexpr const wchar_t* kSetDescription =
      L"Sets the desired save mode (text or binary) for the STL export operation.";
  static constexpr const wchar_t* kGetResultDescription = L"export save mode currently set.";
  static constexpr const wchar_t* kSetResultDescription = L"Save mode have been set.";
  static constexpr const char* kHeadText = "Invalid STL save mode, expected values : \n";
  static constexpr EnumInfoBuilder kTable = &MakeExportSaveModeSTLEnumInfo;
};

// Both commands take the same row, so they cannot disagree on table or accessors.
QEX_FAMILY_COMMAND(SetExportSaveModeSTL, EnumOptionSetter<SetExportSaveModeSTL, ExportSaveModeSTLRow>);
QEX_FAMILY_COMMAND(GetExportSaveModeSTL, EnumOptionGetter<GetExportSaveModeSTL, ExportSaveModeSTLRow>);

}  // namespace Tarv::Qex
