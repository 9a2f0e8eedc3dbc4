#pragma once
/// "setUseTessellatedText": writes the tessellated-text setting and returns its previous value.
/// It needs no content access, so it derives from CommandBase directly.
#include "ZOLCommandsInfra/CommandBase.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"

namespace Tarv::Qex {

// The result registers before the argument.
#define QEX_SET_USE_TESSELLATED_TEXT_PROPERTIES(ARGUMENT, RESULT)                                                      \
  RESULT(ZOLCommandsNamespace::BoolType, L"Previous Value");                                                           \
  ARGUMENT(ZOLCommandsNamespace::BoolType, TessellatedText, tessellatedText_, false, Required, "tessellatedText",      \
           L"Flag that determines if Text is tessellated by QEX. Default is false. Set to true if QEX is required to " \
           L"pre-tessellate text.");

class SetUseTessellatedText : public CommandBase {
  QEX_COMMAND(SetUseTessellatedText, QEX_SET_USE_TESSELLATED_TEXT_PROPERTIES)
};

}  // namespace Tarv::Qex
