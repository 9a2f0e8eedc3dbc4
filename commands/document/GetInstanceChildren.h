#pragma once
/// "GetInstanceChildren": the child instances of one instance, or the top-level instances when
/// no instance is given, each with its instance path.
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizInstanceHolder.h"
#include "types/VizInstanceType.h"
#include "types/VizVectorTypes.h"

namespace Tarv::Qex {

#define QEX_GET_INSTANCE_CHILDREN_PROPERTIES(ARGUMENT, RESULT)                                                   \
  ARGUMENT(VizInstanceType, Instance, instance_, {}, Optional, "instance",                                       \
           L"The instance of the Product Structure. If not passed then it returns the children at root level."); \
  RESULT(VectorOfVizInstanceType, L"A list of Instances.");

class QEX_EXPORT GetInstanceChildren : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetInstanceChildren, QEX_GET_INSTANCE_CHILDREN_PROPERTIES)
};

}  // namespace Tarv::Qex
