#pragma once
/// The commands of the modeler branch, declared from ModelerFormats.def: the length unit of
/// each modeler representation, not exported.
#include "TarvQex/QEXPluginOptions.h"
#include "commands/policy/EnumOptionRows.h"
#include "commands/policy/ModelerContext.h"
#include "framework/FamilyGetter.h"
#include "framework/FamilySetter.h"

namespace Tarv::Qex {

#define QEX_LIST_ROW QEX_DECLARING_ROW
#define QEX_LIST_MEMBER QEX_DECLARING_MEMBER
#include "commands/policy/ModelerFormats.def"

}  // namespace Tarv::Qex
