#pragma once
/// "SetProductStructureMode": writes the open-as-QEX setting and logs what it means.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class QEX_EXPORT SetProductStructureMode : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(SetProductStructureMode)
  QEX_EXPORTED_PROPERTY(SetProductStructureMode, bool, SetFlag, setflag_) = false;
  QEX_EXPORTED_PROPERTY(SetProductStructureMode, bool, ReturnValue, returnValue_) = false;
};

}  // namespace Tarv::Qex
