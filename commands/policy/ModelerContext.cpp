/*
 * Both checks compare the current modeler name with one literal and either return silently or
 * throw, so callers have no result to test.
 */
#include "commands/policy/ModelerContext.h"

#include "framework/MessageException.h"

namespace Tarv::Qex {

void RefuseInDWKContext(const QEXPluginOptions& options) {
  if (options.GetModelerName() == "DWK") throw MessageException("option not supported in DWK context");
}

void RequireORLOContext(const QEXPluginOptions& options) {
  if (options.GetModelerName() != "ORLO") throw MessageException("option not supported in non ORLO context");
}

}  // namespace Tarv::Qex
