#pragma once
/// "SetProcessors": sets how many processors the library's import uses, and reports the
/// outcome in its result rather than by exception.
#include <string>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class SetProcessors : public QEXCommandBase {
  QEX_COMMAND(SetProcessors)
  QEX_PROPERTY(SetProcessors, int, NumProcs, numProcs_) = 0;
  QEX_PROPERTY(SetProcessors, std::wstring, ReturnValue, returnValue_);

 private:
  /// Whether a component plug-in named "ORLO" (the name up to its first blank, exact and
  /// case-sensitive) is loaded. A failure during the walk counts as not loaded.
  bool IsOrloComponentLoaded() const;
};

}  // namespace Tarv::Qex
