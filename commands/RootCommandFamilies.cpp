/*
 * Expands RootCommands.def with the defining member macro, where the header expands the same list
 * with the declaring one.
 */
#include "commands/RootCommandFamilies.h"

#include "commands/document/VisualizationCountMembers.h"

namespace Tarv::Qex {

#define QEX_LIST_MEMBER QEX_DEFINING_MEMBER
#include "commands/RootCommands.def"

}  // namespace Tarv::Qex
