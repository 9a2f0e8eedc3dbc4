#pragma once
/// "ResetPolicy": returns every 3D Qexlink policy option to its default.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class ResetPolicy : public QEXCommandBase {
  QEX_COMMAND(ResetPolicy)
  QEX_PROPERTY(ResetPolicy, bool, ReturnValue, returnValue_) = false;
};

}  // namespace Tarv::Qex
