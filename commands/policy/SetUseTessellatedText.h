#pragma once
/// "setUseTessellatedText": writes the tessellated-text setting and returns its previous value.
/// It needs no content access, so it derives from CommandBase directly.
#include "ZOLCommandsInfra/CommandBase.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"

namespace Tarv::Qex {

class SetUseTessellatedText : public CommandBase {
  QEX_COMMAND(SetUseTessellatedText)
  QEX_PROPERTY(SetUseTessellatedText, bool, TessellatedText, tessellatedText_) = false;
  QEX_PROPERTY(SetUseTessellatedText, bool, ReturnValue, returnValue_) = false;
};

}  // namespace Tarv::Qex
