#include "commands/policy/LoadingOptionSwitches.h"

#include "commands/policy/PolicyOptions.h"

namespace Tarv::Qex {

void SetFlattenAssembliesRow::AfterWrite(bool on) {
  // The flag and the result are set by now; without a session the notice is skipped.
  if (on) PrintSessionNotice(L"PMI Import has been disabled.");
}

const std::wstring& SetGraphicalModeRow::OnDetailedDescription() {
  static const std::wstring text = L"If a Part Reference is imported in graphical mode, it will always produce an QEX document.";
  return text;
}

QEX_DEFINE_FAMILY_COMMAND(SetFlattenAssemblies)
QEX_DEFINE_FAMILY_COMMAND(SetGraphicalMode)
QEX_DEFINE_FAMILY_COMMAND(SetDynamicLoad)

}  // namespace Tarv::Qex
