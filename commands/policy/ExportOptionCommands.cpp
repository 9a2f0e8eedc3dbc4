/*
 * Expands the format list once more, defining members the header only declared.
 */
#include "commands/policy/ExportOptionCommands.h"

namespace Tarv::Qex {

#define QEX_LIST_MEMBER QEX_DEFINING_MEMBER
#include "commands/policy/ExportFormats.def"

}  // namespace Tarv::Qex
