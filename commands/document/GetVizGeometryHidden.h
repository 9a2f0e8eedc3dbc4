#pragma once
/// "GetVizGeometryHidden": whether a graphical element (mesh, wire, point set) is hidden.
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizElementHolder.h"

namespace Tarv::Qex {

class QEX_EXPORT GetVizGeometryHidden : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetVizGeometryHidden)
  QEX_EXPORTED_PROPERTY(GetVizGeometryHidden, VizElementHolder, Element, element_);
  QEX_EXPORTED_PROPERTY(GetVizGeometryHidden, bool, ReturnValue, returnValue_) = false;
};

}  // namespace Tarv::Qex
