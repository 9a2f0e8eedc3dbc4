/*
 * Expands the import format list with members defined instead of declared.
 */
#include "commands/policy/ImportOptionCommands.h"

namespace Tarv::Qex {

#define QEX_LIST_MEMBER QEX_DEFINING_MEMBER
#include "commands/policy/ImportFormats.def"

}  // namespace Tarv::Qex
