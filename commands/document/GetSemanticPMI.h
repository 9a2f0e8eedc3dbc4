#pragma once
/// "GetSemanticPMI": the semantic record of one graphical PMI, as lines of text.
#include <string>
#include <vector>

#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizElementHolder.h"

namespace Tarv::Qex {

class QEX_EXPORT GetSemanticPMI : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetSemanticPMI)
  QEX_EXPORTED_PROPERTY(GetSemanticPMI, VizElementHolder, VizElem, vizelem_);
  QEX_EXPORTED_PROPERTY(GetSemanticPMI, std::vector<std::wstring>, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
