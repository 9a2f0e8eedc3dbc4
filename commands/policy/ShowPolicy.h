#pragma once
/// "ShowPolicy": the options currently set in the 3D Qexlink policy, as the library's text.
#include <string>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class ShowPolicy : public QEXCommandBase {
  QEX_COMMAND(ShowPolicy)
  QEX_PROPERTY(ShowPolicy, std::wstring, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
