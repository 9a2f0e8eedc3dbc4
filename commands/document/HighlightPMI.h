#pragma once
/// "HighlightPMI": highlights in the 3D view the first graphical PMI with a mechanical ID, with
/// the render IDs that show together with it, and returns its tooltip.
#include <string>
#include <vector>

#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class QEX_EXPORT HighlightPMI : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(HighlightPMI)
  QEX_EXPORTED_PROPERTY(HighlightPMI, std::wstring, MechID, mechID_);
  QEX_EXPORTED_PROPERTY(HighlightPMI, std::vector<std::wstring>, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
