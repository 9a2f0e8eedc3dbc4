#pragma once
/// "ActivateCaptureOrView": activates or deactivates a capture or an annotation view and
/// reports whether the renderer shows it active afterwards.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizElementHolder.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

#define QEX_ACTIVATE_CAPTURE_OR_VIEW_PROPERTIES(ARGUMENT, RESULT)                                      \
  ARGUMENT(VizElementType, CaptureOrView, captureOrView_, {}, Required, "captureOrview",               \
           L"The capture or annotation view.");                                                        \
  ARGUMENT(ZOLCommandsNamespace::BoolType, On, on_, false, Required, "on", L"activate or inactivate"); \
  RESULT(ZOLCommandsNamespace::WStringType, L"active status.");

class QEX_EXPORT ActivateCaptureOrView : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(ActivateCaptureOrView, QEX_ACTIVATE_CAPTURE_OR_VIEW_PROPERTIES)
};

}  // namespace Tarv::Qex
