#include "commands/policy/SetProductStructureMode.h"

#include "commands/policy/LoadingFlags.h"
#include "framework/ContentAccess.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(SetProductStructureMode)
QEX_DEFINE_EXPORTED_PROPERTY(SetProductStructureMode, bool, SetFlag, setflag_)
QEX_DEFINE_EXPORTED_PROPERTY(SetProductStructureMode, bool, ReturnValue, returnValue_)

void SetProductStructureMode::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("SetProductStructureMode",
                            L"Sets the QEX setting to open all models as Product Structure Document.");
  QEX_REGISTER_ARGUMENT(Primitive, ZOLCommandsNamespace::BoolType, SetFlag, "setflag", L"Mode state",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Required);
  QEX_REGISTER_RESULT(Primitive, ZOLCommandsNamespace::BoolType, L"Current value.",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  RegisterArgumentList(*this, {"setflag"});
}

void SetProductStructureMode::RunImpl() {
  RequireCurrentSession();
  LogWarningMessage(setflag_ ? L"All Parts and Assembly models will open as Product Structure Document."
                             : L"Models containing only one Part models will be open as Part Document; Assembly "
                               L"models will open as Product Structure Document.",
                    0);
  SettingsFlag<&TarvCore::Settings::openAsQEX>::Write(setflag_);
  returnValue_ = setflag_;
}

}  // namespace Tarv::Qex
