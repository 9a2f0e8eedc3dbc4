/*
 * Holds the context test that the Iges and Step rows share, and defines the six units commands out
 * of line.
 */
#include "commands/policy/ExportUnitsCommands.h"

#include "framework/MessageException.h"

namespace Tarv::Qex {

void RefuseInDWKContext(const QEXPluginOptions& options) {
  // The throw is the only signal; a normal return lets the caller go on.
  if (options.GetModelerName() == "DWK") throw MessageException("option not supported in DWK context");
}

QEX_DEFINE_FAMILY_COMMAND(SetExportUnitsOrlo)
QEX_DEFINE_FAMILY_COMMAND(GetExportUnitsOrlo)
QEX_DEFINE_FAMILY_COMMAND(SetExportUnitsIges)
QEX_DEFINE_FAMILY_COMMAND(GetExportUnitsIges)
QEX_DEFINE_FAMILY_COMMAND(SetExportUnitsStep)
QEX_DEFINE_FAMILY_COMMAND(GetExportUnitsStep)

}  // namespace Tarv::Qex
