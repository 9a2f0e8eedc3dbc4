/*
 * Expands ModelerFormats.def again, this time to define the members that the header declares.
 */
#include "commands/policy/ModelerOptionCommands.h"

namespace Tarv::Qex {

#define QEX_LIST_MEMBER QEX_DEFINING_MEMBER
#include "commands/policy/ModelerFormats.def"

}  // namespace Tarv::Qex
