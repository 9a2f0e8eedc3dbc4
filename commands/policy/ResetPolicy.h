#pragma once
/// "ResetPolicy": returns every 3D Qexlink policy option to its default.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_RESET_POLICY_PROPERTIES(ARGUMENT, RESULT) RESULT(ZOLCommandsNamespace::BoolType, L"Success.");

class ResetPolicy : public QEXCommandBase {
  QEX_COMMAND(ResetPolicy, QEX_RESET_POLICY_PROPERTIES)
};

}  // namespace Tarv::Qex
