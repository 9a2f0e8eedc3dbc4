#pragma once
/// "SetVizGeometryHidden": hides or shows a graphical element (mesh, wire, point set).
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizElementHolder.h"

namespace Tarv::Qex {

class QEX_EXPORT SetVizGeometryHidden : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(SetVizGeometryHidden)
  QEX_EXPORTED_PROPERTY(SetVizGeometryHidden, VizElementHolder, Element, element_);
  QEX_EXPORTED_PROPERTY(SetVizGeometryHidden, bool, On, on_) = false;
  QEX_EXPORTED_PROPERTY(SetVizGeometryHidden, bool, ReturnValue, returnValue_) = false;
};

}  // namespace Tarv::Qex
