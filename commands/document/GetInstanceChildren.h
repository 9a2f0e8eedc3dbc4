#pragma once
/// "GetInstanceChildren": the child instances of one instance, or the top-level instances when
/// no instance is given, each with its instance path.
#include <vector>

#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizInstanceHolder.h"

namespace Tarv::Qex {

class QEX_EXPORT GetInstanceChildren : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetInstanceChildren)
  QEX_EXPORTED_PROPERTY(GetInstanceChildren, VizInstanceHolder, Instance, instance_);
  QEX_EXPORTED_PROPERTY(GetInstanceChildren, std::vector<VizInstanceHolder>, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
