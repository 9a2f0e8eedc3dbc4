/*
 * Declares a command with one required instance argument and a boolean result, built from a single
 * property list that the class declaration and the registration in RegisterReflectionInfo both
 * expand.
 */
#pragma once
/// "HighlightInstance": highlights one instance in the 3D view of the current session.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizInstanceHolder.h"
#include "types/VizInstanceType.h"

namespace Tarv::Qex {

// ARGUMENT and RESULT are macros supplied by each expansion, so a row edited here changes every
// use together.
#define QEX_HIGHLIGHT_INSTANCE_PROPERTIES(ARGUMENT, RESULT)                                                \
  ARGUMENT(VizInstanceType, Instance, instance_, {}, Required, "instance", L"The Instance to highlight."); \
  RESULT(ZOLCommandsNamespace::BoolType, L"True if Instance was highlighted in 3D View.");

class QEX_EXPORT HighlightInstance : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(HighlightInstance, QEX_HIGHLIGHT_INSTANCE_PROPERTIES)
};

}  // namespace Tarv::Qex
