/*
 * Requires an open session, logs what the chosen mode means, then writes the flag and returns it.
 * The setting is the one that SetOpenAsQEX writes too, so whichever command ran last decides it.
 */
#include "commands/policy/SetProductStructureMode.h"

#include "commands/policy/LoadingFlags.h"
#include "framework/ContentAccess.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(SetProductStructureMode, QEX_SET_PRODUCT_STRUCTURE_MODE_PROPERTIES)

void SetProductStructureMode::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("SetProductStructureMode",
                            L"Sets the QEX setting to open all models as Product Structure Document.");
  QEX_REGISTER_PROPERTIES(QEX_SET_PRODUCT_STRUCTURE_MODE_PROPERTIES);
  RegisterArgumentList(*this, {"setflag"});
}

void SetProductStructureMode::RunImpl() {
  // The returned reference is not needed; the call stops the command before it logs or writes
  // anything without a session.
  RequireCurrentSession();
  LogWarningMessage(setflag_ ? L"All Parts and Assembly models will open as Product Structure Document."
                             : L"Models containing only one Part models will be open as Part Document; Assembly "
                               L"models will open as Product Structure Document.",
                    0);
  SettingsFlag<&TarvCore::Settings::openAsQEX>::Write(setflag_);
  // This is the argument just written, not a value read back from the settings.
  returnValue_ = setflag_;
}

}  // namespace Tarv::Qex
