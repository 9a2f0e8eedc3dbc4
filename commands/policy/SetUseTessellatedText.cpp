#include "commands/policy/SetUseTessellatedText.h"

#include "commands/policy/LoadingFlags.h"
#include "framework/ContentAccess.h"

namespace Tarv::Qex {

void SetUseTessellatedText::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO(
      "setUseTessellatedText",
      L"Sets a flag that determines if Text is tessellated by QEX (versus being rendered natively by "
      L"the rendering system).");
  // The result comes before the argument in this command's reflection information.
  QEX_REGISTER_RESULT(Primitive, ZOLCommandsNamespace::BoolType, L"Previous Value",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  QEX_REGISTER_ARGUMENT(Primitive, ZOLCommandsNamespace::BoolType, TessellatedText, "tessellatedText",
                        L"Flag that determines if Text is tessellated by QEX. Default is false. Set to true if QEX is "
                        L"required to pre-tessellate text.",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Required);
  RegisterArgumentList(*this, {"tessellatedText"});
}

void SetUseTessellatedText::RunImpl() {
  using TessellatedTextFlag = SettingsFlag<&TarvCore::Settings::tessellatedText>;
  RequireCurrentSession();
  returnValue_ = TessellatedTextFlag::Read();
  TessellatedTextFlag::Write(tessellatedText_);
}

}  // namespace Tarv::Qex
