#pragma once
/// "HighlightPMI": highlights in the 3D view the first graphical PMI with a mechanical ID, with
/// the render IDs that show together with it, and returns its tooltip.
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_HIGHLIGHT_PMI_PROPERTIES(ARGUMENT, RESULT)                                 \
  ARGUMENT(ZOLCommandsNamespace::WStringType, MechID, mechID_, {}, Required, "mechID", \
           L"The mechanical ID of the PMI to highlight.");                             \
  RESULT(ZOLCommandsNamespace::VectorOfWStringType, L"Tooltip information of highlighted PMI.");

class QEX_EXPORT HighlightPMI : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(HighlightPMI, QEX_HIGHLIGHT_PMI_PROPERTIES)
};

}  // namespace Tarv::Qex
