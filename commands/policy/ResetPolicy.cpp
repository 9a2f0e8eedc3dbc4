#include "commands/policy/ResetPolicy.h"

#include "TarvQex/QEXPluginOptions.h"

namespace Tarv::Qex {

void ResetPolicy::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("ResetPolicy", L"Resets all 3D Qexlink policy options.");
  QEX_REGISTER_PROPERTIES(QEX_RESET_POLICY_PROPERTIES);
  RegisterArgumentList(*this, {});
}

void ResetPolicy::RunImpl() {
  // Without an option singleton there is nothing to reset; the command still succeeds.
  if (QEXPluginOptions* options = QEXPluginOptions::Instance()) options->GetPolicy().reset();
  returnValue_ = true;
}

}  // namespace Tarv::Qex
