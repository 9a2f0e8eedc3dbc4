#pragma once
/// "GetModeler": the name of the 3D solid modeler that the library uses for B-rep data and
/// semantic PMI.
#include <string>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class QEX_EXPORT GetModeler : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetModeler)
  QEX_EXPORTED_PROPERTY(GetModeler, std::wstring, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
