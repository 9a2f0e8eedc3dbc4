#include "commands/policy/SetOpenAsQEX.h"

#include "commands/policy/LoadingFlags.h"
#include "framework/ContentAccess.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(SetOpenAsQEX)
QEX_DEFINE_EXPORTED_PROPERTY(SetOpenAsQEX, bool, SetFlag, setflag_)
QEX_DEFINE_EXPORTED_PROPERTY(SetOpenAsQEX, std::wstring, ReturnValue, returnValue_)

void SetOpenAsQEX::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("SetOpenAsQEX", L"Sets the QEX preference option 'OpenAsQEX' from command line.");
  QEX_REGISTER_ARGUMENT(Primitive, ZOLCommandsNamespace::BoolType, SetFlag, "setflag",
                        L"true: To always open as QEX, else false", CommandBase::EMPTY_DETAILED_DESCRIPTION,
                        CommandBase::Required);
  QEX_REGISTER_RESULT(NonPrimitive, ZOLCommandsNamespace::WStringType, L"Success or failure.",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  RegisterArgumentList(*this, {"setflag"});
}

void SetOpenAsQEX::RunImpl() {
  RequireCurrentSession();
  returnValue_ = setflag_ ? L"Parts and assemblies will open as an QEX Document."
                          : L"Parts will open in part mode; assemblies will open as an QEX Document.";
  SettingsFlag<&TarvCore::Settings::openAsQEX>::Write(setflag_);
}

}  // namespace Tarv::Qex
