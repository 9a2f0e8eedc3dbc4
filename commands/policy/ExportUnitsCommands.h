/*
 * Builds a setter and a getter for each of three formats from rows with two bases. One base gives
 * the names, result texts and length-unit table common to all of them, the other the accessors of
 * the one format. The Iges and Step rows add a test of the modeler in use, which the Orlo row does
 * not.
 */
#pragma once
/// The export length-unit commands of the Orlo, Iges and Step modules: one row per format.
#include "commands/policy/EnumOptionCommands.h"
#include "commands/policy/FamilyCommand.h"

namespace Tarv::Qex {

/// Throws a plain exception "option not supported in DWK context" when the modeler in use is
/// "DWK" (exact, case-sensitive).
void RefuseInDWKContext(const QEXPluginOptions& options);

/// What the export-units commands share.
struct ExportUnitsKind : EnumOptionRowDefaults {
  // An alias template, not a finished type: the user of the row supplies D, so one row can serve
  // several classes.
  template <class D>
  using ArgumentBase = UnitsArgument<D>;
  // Shared by the three formats, so a name alone does not tell which format a command belongs to.
  static constexpr const char* kGetName = "GetExportUnits";
  static constexpr const char* kSetName = "SetExportUnits";
  static constexpr const wchar_t* kGetResultDescription = L"export units currently set.";
  static constexpr const wchar_t* kSetResultDescription = L"units have been set.";
  // A single table for the three formats: a unit added to it or dropped from it changes all of
  // them at once.
  static constexpr EnumInfoBuilder kTable = &MakeLengthUnitEnumInfo;
};

/// The units group's getter and setter of one format.
template <auto Get, auto Set>
using ExportUnitsOption = GroupOption<&QEXPluginOptions::GetExportUnits, Get, Set>;

// Declares no AfterWalk of its own, so this row brings in no DWK refusal.
struct ExportUnitsOrloRow : ExportUnitsKind,
                            ExportUnitsOption<&QexPluginExportUnits::GetOrlo, &QexPluginExportUnits::SetOrlo> {
  static constexpr const wchar_t* kGetDescription = L"Gets the Units to be used to export ORLO files.";
  static constexpr const wchar_t* kSetDescription = L"Sets the Length Units to be used to export as ORLO Format.";
  // Ends in a colon and a line break because it is the head of a message that goes on with the
  // expected values.
  static constexpr const char* kHeadText = "Invalid Orlo export units, expected values : \n";
};

struct ExportUnitsIgesRow : ExportUnitsKind,
                            ExportUnitsOption<&QexPluginExportUnits::GetIges, &QexPluginExportUnits::SetIges> {
  static constexpr const wchar_t* kGetDescription = L"Gets the Units to be used to export IGES files.";
  static constexpr const wchar_t* kSetDescription = L"Sets the Length Units to be used to export as IGES Format.";
  static constexpr const char* kHeadText = "Invalid Iges export units, expected values : \n";
  // Found by name on the row type at compile time, with no virtual dispatch, so no override check
  // would catch a misspelt name or a changed parameter.
  static void AfterWalk(const QEXPluginOptions& options) { RefuseInDWKContext(options); }
};

struct ExportUnitsStepRow : ExportUnitsKind,
                            ExportUnitsOption<&QexPluginExportUnits::GetStep, &QexPluginExportUnits::SetStep> {
  static constexpr const wchar_t* kGetDescription = L"Gets the Units to be used to export STEP files.";
  static constexpr const wchar_t* kSetDescription = L"Sets the Length Units to be used to export as STEP Format.";
  static constexpr const char* kHeadText = "Invalid Step export units, expected values : \n";
  static void AfterWalk(const QEXPluginOptions& options) { RefuseInDWKContext(options); }
};

// Each class declared here needs its QEX_DEFINE_FAMILY_COMMAND in the source, or its factory,
// constructor, destructor and size stay undefined.
QEX_FAMILY_COMMAND(SetExportUnitsOrlo, EnumOptionSetter<SetExportUnitsOrlo, ExportUnitsOrloRow>);
QEX_FAMILY_COMMAND(GetExportUnitsOrlo, EnumOptionGetter<GetExportUnitsOrlo, ExportUnitsOrloRow>);
QEX_FAMILY_COMMAND(SetExportUnitsIges, EnumOptionSetter<SetExportUnitsIges, ExportUnitsIgesRow>);
QEX_FAMILY_COMMAND(GetExportUnitsIges, EnumOptionGetter<GetExportUnitsIges, ExportUnitsIgesRow>);
QEX_FAMILY_COMMAND(SetExportUnitsStep, EnumOptionSetter<SetExportUnitsStep, ExportUnitsStepRow>);
QEX_FAMILY_COMMAND(GetExportUnitsStep, EnumOptionGetter<GetExportUnitsStep, ExportUnitsStepRow>);

}  // namespace Tarv::Qex
