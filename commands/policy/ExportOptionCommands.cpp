#include "commands/policy/ExportOptionCommands.h"

namespace Tarv::Qex {

#define QEX_LIST_MEMBER QEX_DEFINING_MEMBER
#include "framework/FamilyListBegin.h"
// The list, after its defaults:
#include "commands/policy/ExportFormats.def"
#include "framework/FamilyListEnd.h"

}  // namespace Tarv::Qex
