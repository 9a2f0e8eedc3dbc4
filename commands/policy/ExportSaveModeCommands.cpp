/*
 * Defines the factories, constructors, destructors and sizes of both STL commands.
 */
#include "commands/policy/ExportSaveModeCommands.h"

namespace Tarv::Qex {

QEX_DEFINE_FAMILY_COMMAND(SetExportSaveModeSTL)
QEX_DEFINE_FAMILY_COMMAND(GetExportSaveModeSTL)

}  // namespace Tarv::Qex
