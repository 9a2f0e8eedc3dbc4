/*
 * Requires an open session, picks the result text from the flag, then writes the flag to the
 * open-as-QEX setting.
 */
#include "commands/policy/SetOpenAsQEX.h"

#include "commands/policy/LoadingFlags.h"
#include "framework/ContentAccess.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(SetOpenAsQEX, QEX_SET_OPEN_AS_QEX_PROPERTIES)

void SetOpenAsQEX::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("SetOpenAsQEX", L"Sets the QEX preference option 'OpenAsQEX' from command line.");
  QEX_REGISTER_PROPERTIES(QEX_SET_OPEN_AS_QEX_PROPERTIES);
  RegisterArgumentList(*this, {"setflag"});
}

void SetOpenAsQEX::RunImpl() {
  // Called only for its exception; it comes first so that without a session neither the result nor
  // the setting changes.
  RequireCurrentSession();
  returnValue_ = setflag_ ? L"Parts and assemblies will open as an QEX Document."
                          : L"Parts will open in part mode; assemblies will open as an QEX Document.";
  SettingsFlag<&TarvCore::Settings::openAsQEX>::Write(setflag_);
}

}  // namespace Tarv::Qex
