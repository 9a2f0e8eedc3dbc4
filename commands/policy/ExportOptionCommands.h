#pragma once
/// The commands of the export branch, declared from ExportFormats.def: per target format its
/// version, length-unit or save-mode commands, none exported.
#include "TarvQex/QEXPluginOptions.h"
#include "ZOLQex/ZOLQexExportVersion.h"
#include "commands/policy/EnumOptionRows.h"
#include "commands/policy/ExportVersionNotice.h"
#include "commands/policy/ModelerContext.h"
#include "framework/FamilyGetter.h"
#include "framework/FamilySetter.h"

namespace Tarv::Qex {

#define QEX_LIST_ROW QEX_DECLARING_ROW
#define QEX_LIST_MEMBER QEX_DECLARING_MEMBER
#include "commands/policy/ExportFormats.def"

}  // namespace Tarv::Qex
