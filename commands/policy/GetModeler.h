#pragma once
/// "GetModeler": the name of the 3D solid modeler that the library uses for B-rep data and
/// semantic PMI.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_GET_MODELER_PROPERTIES(ARGUMENT, RESULT) \
  RESULT(ZOLCommandsNamespace::WStringType, L"3D Solid Modeler Name.");

class QEX_EXPORT GetModeler : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetModeler, QEX_GET_MODELER_PROPERTIES)
};

}  // namespace Tarv::Qex
