#pragma once
/// "SetOpenAsQEX": writes the open-as-QEX setting and describes the new state.
#include <string>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class QEX_EXPORT SetOpenAsQEX : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(SetOpenAsQEX)
  QEX_EXPORTED_PROPERTY(SetOpenAsQEX, bool, SetFlag, setflag_) = false;
  QEX_EXPORTED_PROPERTY(SetOpenAsQEX, std::wstring, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
