#include "commands/policy/ExportUnitsCommands.h"

#include "framework/MessageException.h"

namespace Tarv::Qex {

void RefuseInDWKContext(const QEXPluginOptions& options) {
  if (options.GetModelerName() == "DWK") throw MessageException("option not supported in DWK context");
}

}  // namespace Tarv::Qex
