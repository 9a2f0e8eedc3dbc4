#pragma once
/// "SetProcessors": sets how many processors the library's import uses, and reports the
/// outcome in its result rather than by exception.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

// The result registers before the argument.
#define QEX_SET_PROCESSORS_PROPERTIES(ARGUMENT, RESULT)                                                       \
  RESULT(ZOLCommandsNamespace::WStringType, L"Success or Failure.");                                          \
  ARGUMENT(ZOLCommandsNamespace::IntType, NumProcs, numProcs_, 0, Required, "numProcs",                       \
           L"The number of processors to use for Qexlink loading. Defaults to the number of processor cores " \
           L"available on the machine.",                                                                      \
           L"Specify 1 for single processing; 0 to use all available processors.");

class SetProcessors : public QEXCommandBase {
  QEX_COMMAND(SetProcessors, QEX_SET_PROCESSORS_PROPERTIES)

 private:
  /// Whether a component plug-in named "ORLO" (the name up to its first blank, exact and
  /// case-sensitive) is loaded. A failure during the walk counts as not loaded.
  bool IsOrloComponentLoaded() const;
};

}  // namespace Tarv::Qex
