#pragma once
/// "LoadPS": reads the product structure of a CAD file into the current session's document,
/// without any part reference data, and resets the camera of the 3D view.
#include <string>

#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class QEX_EXPORT LoadPS : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(LoadPS)
  QEX_EXPORTED_PROPERTY(LoadPS, std::wstring, FileName, fileName_);
  QEX_EXPORTED_PROPERTY(LoadPS, bool, ReturnValue, returnValue_) = false;
};

}  // namespace Tarv::Qex
