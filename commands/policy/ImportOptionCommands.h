#pragma once
/// The commands of the import branch, declared from ImportFormats.def: the boolean options of
/// VorelV5 and the search paths of eight source formats, all exported.
#include "TarvQex/QEXPluginOptions.h"
#include "commands/policy/FlagOptionRows.h"
#include "commands/policy/SearchPathRows.h"
#include "framework/FamilyGetter.h"
#include "framework/FamilySetter.h"

namespace Tarv::Qex {

#define QEX_LIST_ROW QEX_DECLARING_ROW
#define QEX_LIST_MEMBER QEX_DECLARING_MEMBER
#include "commands/policy/ImportFormats.def"

}  // namespace Tarv::Qex
