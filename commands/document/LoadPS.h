#pragma once
/// "LoadPS": reads the product structure of a CAD file into the current session's document,
/// without any part reference data, and resets the camera of the 3D view.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_LOAD_PS_PROPERTIES(ARGUMENT, RESULT)                                             \
  ARGUMENT(ZOLCommandsNamespace::WStringType, FileName, fileName_, {}, Required, "filename", \
           L"The name of the file to load.");                                                \
  RESULT(ZOLCommandsNamespace::BoolType, L"A string indicating success or failure.");

class QEX_EXPORT LoadPS : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(LoadPS, QEX_LOAD_PS_PROPERTIES)
};

}  // namespace Tarv::Qex
