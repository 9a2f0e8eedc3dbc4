/*
 * Swaps the tessellated-text setting for the argument and returns the old value, once a session is
 * known to be open.
 */
#include "commands/policy/SetUseTessellatedText.h"

#include "commands/policy/LoadingFlags.h"
#include "framework/ContentAccess.h"

namespace Tarv::Qex {

void SetUseTessellatedText::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO(
      "setUseTessellatedText",
      L"Sets a flag that determines if Text is tessellated by QEX (versus being rendered natively by "
      L"the rendering system).");
  QEX_REGISTER_PROPERTIES(QEX_SET_USE_TESSELLATED_TEXT_PROPERTIES);
  RegisterArgumentList(*this, {"tessellatedText"});
}

void SetUseTessellatedText::RunImpl() {
  using TessellatedTextFlag = SettingsFlag<&TarvCore::Settings::tessellatedText>;
  RequireCurrentSession();
  // Must be read before the write: with the setting true and the argument false, the result is
  // true.
  returnValue_ = TessellatedTextFlag::Read();
  TessellatedTextFlag::Write(tessellatedText_);
}

}  // namespace Tarv::Qex
