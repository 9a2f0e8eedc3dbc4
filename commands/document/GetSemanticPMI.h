#pragma once
/// "GetSemanticPMI": the semantic record of one graphical PMI, as lines of text.
#include "ZOLCommands/VectorTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizElementHolder.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

#define QEX_GET_SEMANTIC_PMI_PROPERTIES(ARGUMENT, RESULT)                                                     \
  ARGUMENT(VizElementType, VizElem, vizelem_, {}, Required, "vizelem", L"The Viz Element whose PMI to get."); \
  RESULT(ZOLCommandsNamespace::VectorOfWStringType, L"A list of strings containing the semantic PMI data.");

class QEX_EXPORT GetSemanticPMI : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetSemanticPMI, QEX_GET_SEMANTIC_PMI_PROPERTIES)
};

}  // namespace Tarv::Qex
