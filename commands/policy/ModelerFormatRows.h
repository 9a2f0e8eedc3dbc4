#pragma once
/// The row kinds of ModelerFormats.def (framework/FamilyListBegin.h). Macros only: the list is
/// read by the compiler's preprocessor alone too, for the export rules. An option row takes the
/// arguments of its export sibling (ExportFormatRows.h) in the same order.
#include "commands/policy/EnumOptionMembers.h"

/// A modeler representation: its module "QEX_Policy_Modeler_<Format>_Options_Commands" with the
/// short name <Format>, holding the commands of the option rows that follow.
#define QEX_MODELER_FORMAT(Format, description, ...) QEX_LIST_MODULE(Modeler, Format, description, #Format, __VA_ARGS__)

/// The length unit of a modeler's in-memory representation: "SetModelerUnits", "GetModelerUnits"
/// over the length-unit table.
#define QEX_MODELER_UNITS(Format, testBeforeWalk, testAfterWalk, setDescription, getDescription)                     \
  QEX_ENUM_OPTION(ModelerUnits, Format, "modeler units", ModelerUnitsTexts, &MakeLengthUnitEnumInfo, testBeforeWalk, \
                  testAfterWalk, setDescription, getDescription, )
