#pragma once
/// "ShowPolicy": the options currently set in the 3D Qexlink policy, as the library's text.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_SHOW_POLICY_PROPERTIES(ARGUMENT, RESULT) RESULT(ZOLCommandsNamespace::WStringType, L"Policy contents.");

class ShowPolicy : public QEXCommandBase {
  QEX_COMMAND(ShowPolicy, QEX_SHOW_POLICY_PROPERTIES)
};

}  // namespace Tarv::Qex
