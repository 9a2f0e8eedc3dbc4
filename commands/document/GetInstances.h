#pragma once
/// "GetInstances": the instances of one reference, or of all references, depth first, each
/// with its instance path.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizInstanceHolder.h"
#include "types/VizVectorTypes.h"

namespace Tarv::Qex {

#define QEX_GET_INSTANCES_PROPERTIES(ARGUMENT, RESULT)                                                            \
  ARGUMENT(ZOLCommandsNamespace::IntType, ReferenceId, refid_, -999, Optional, "refid",                           \
           L"The Reference ID in the Product Structure; if not specified, returns Instances of all References."); \
  RESULT(VectorOfVizInstanceType, L"A list of Instances.");

class QEX_EXPORT GetInstances : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetInstances, QEX_GET_INSTANCES_PROPERTIES)
};

}  // namespace Tarv::Qex
