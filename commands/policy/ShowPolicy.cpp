#include "commands/policy/ShowPolicy.h"

#include "TarvQex/QEXPluginOptions.h"

namespace Tarv::Qex {

void ShowPolicy::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("ShowPolicy", L"Displays the current options set in the 3D Qexlink policy.");
  QEX_REGISTER_PROPERTIES(QEX_SHOW_POLICY_PROPERTIES);
  RegisterArgumentList(*this, {});
}

void ShowPolicy::RunImpl() {
  // Without an option singleton there is nothing to show; that is not an error.
  if (QEXPluginOptions* options = QEXPluginOptions::Instance()) returnValue_ = options->GetPolicy().ToString();
}

}  // namespace Tarv::Qex
