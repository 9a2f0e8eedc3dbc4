#pragma once
/// "SetInstanceHidden": sets the hidden flag of one instance and carries it into the 3D view
/// as a visibility attribute of the instance's render element.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizInstanceHolder.h"
#include "types/VizInstanceType.h"

namespace Tarv::Qex {

#define QEX_SET_INSTANCE_HIDDEN_PROPERTIES(ARGUMENT, RESULT)                                           \
  ARGUMENT(VizInstanceType, Instance, instance_, {}, Required, "instance",                             \
           L"The Instance whose hidden state is getting set.");                                        \
  ARGUMENT(ZOLCommandsNamespace::BoolType, On, on_, false, Required, "on", L"activate or inactivate"); \
  RESULT(ZOLCommandsNamespace::BoolType, L"If the Instance hidden has been set.");

class QEX_EXPORT SetInstanceHidden : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(SetInstanceHidden, QEX_SET_INSTANCE_HIDDEN_PROPERTIES)
};

}  // namespace Tarv::Qex
