#pragma once
/// The length-unit commands of the Orlo modeler module.
#include "commands/policy/EnumOptionCommands.h"
#include "commands/policy/FamilyCommand.h"

namespace Tarv::Qex {

/// Throws a plain exception "option not supported in non ORLO context" unless the modeler in
/// use is "ORLO" (exact, case-sensitive).
void RequireORLOContext(const QEXPluginOptions& options);

struct ModelerUnitsOrloRow : EnumOptionRowDefaults,
                             GroupOption<&QEXPluginOptions::GetModelerUnits, &QexPluginModelerUnits::GetOrlo,
                                         &QexPluginModelerUnits::SetOrlo> {
  template <class D>
  using ArgumentBase = UnitsArgument<D>;
  static constexpr const char* kGetName = "GetModelerUnits";
  static constexpr const char* kSetName = "SetModelerUnits";
  static constexpr const wchar_t* kGetDescription = L"Gets the units for the ORLO Representation in Memory.";
  static constexpr const wchar_t* kSetDescription =
      L"Sets the modeler units to be used to import ORLO Representations.";
  static constexpr const wchar_t* kGetResultDescription = L"modeler units currently set.";
  static constexpr const wchar_t* kSetResultDescription = L"units have been set.";
  static constexpr const char* kHeadText = "Invalid Orlo modeler units, expected values : \n";
  static constexpr EnumInfoBuilder kTable = &MakeLengthUnitEnumInfo;
  /// The modeler comes first: the argument is not looked at in another modeler's context.
  static void BeforeWalk(const QEXPluginOptions& options) { RequireORLOContext(options); }
};

QEX_FAMILY_COMMAND(SetModelerUnitsOrlo, EnumOptionSetter<SetModelerUnitsOrlo, ModelerUnitsOrloRow>);
QEX_FAMILY_COMMAND(GetModelerUnitsOrlo, EnumOptionGetter<GetModelerUnitsOrlo, ModelerUnitsOrloRow>);

}  // namespace Tarv::Qex
