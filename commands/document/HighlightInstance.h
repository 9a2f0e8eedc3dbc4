#pragma once
/// "HighlightInstance": highlights one instance in the 3D view of the current session.
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizInstanceHolder.h"

namespace Tarv::Qex {

class QEX_EXPORT HighlightInstance : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(HighlightInstance)
  QEX_EXPORTED_PROPERTY(HighlightInstance, VizInstanceHolder, Instance, instance_);
  QEX_EXPORTED_PROPERTY(HighlightInstance, bool, ReturnValue, returnValue_) = false;
};

}  // namespace Tarv::Qex
