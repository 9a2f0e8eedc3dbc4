/*
 * Defines the Orlo length-unit getter and setter commands, and the modeler check that their shared
 * row calls from BeforeWalk.
 */
#include "commands/policy/ModelerUnitsCommands.h"

#include "framework/MessageException.h"

namespace Tarv::Qex {

void RequireORLOContext(const QEXPluginOptions& options) {
  if (options.GetModelerName() != "ORLO") throw MessageException("option not supported in non ORLO context");
}

QEX_DEFINE_FAMILY_COMMAND(SetModelerUnitsOrlo)
QEX_DEFINE_FAMILY_COMMAND(GetModelerUnitsOrlo)

}  // namespace Tarv::Qex
