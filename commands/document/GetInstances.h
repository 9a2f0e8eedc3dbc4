#pragma once
/// "GetInstances": the instances of one reference, or of all references, depth first, each
/// with its instance path.
#include <vector>

#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizInstanceHolder.h"

namespace Tarv::Qex {

class QEX_EXPORT GetInstances : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetInstances)
  QEX_EXPORTED_PROPERTY(GetInstances, int, ReferenceId, refid_) = -999;
  QEX_EXPORTED_PROPERTY(GetInstances, std::vector<VizInstanceHolder>, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
