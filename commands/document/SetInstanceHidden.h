#pragma once
/// "SetInstanceHidden": sets the hidden flag of one instance and carries it into the 3D view
/// as a visibility attribute of the instance's render element.
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizInstanceHolder.h"

namespace Tarv::Qex {

class QEX_EXPORT SetInstanceHidden : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(SetInstanceHidden)
  QEX_EXPORTED_PROPERTY(SetInstanceHidden, VizInstanceHolder, Instance, instance_);
  QEX_EXPORTED_PROPERTY(SetInstanceHidden, bool, On, on_) = false;
  QEX_EXPORTED_PROPERTY(SetInstanceHidden, bool, ReturnValue, returnValue_) = false;
};

}  // namespace Tarv::Qex
