#pragma once
/// "HideAnnotationView": hides or shows an annotation view.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizElementHolder.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

#define QEX_HIDE_ANNOTATION_VIEW_PROPERTIES(ARGUMENT, RESULT)                                        \
  ARGUMENT(VizElementType, View, view_, {}, Required, "view", L"The annotation view.");              \
  ARGUMENT(ZOLCommandsNamespace::BoolType, Hide, hide_, false, Required, "hide", L"Hide or Unhide"); \
  RESULT(ZOLCommandsNamespace::BoolType, L"Success or failure.");

class QEX_EXPORT HideAnnotationView : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(HideAnnotationView, QEX_HIDE_ANNOTATION_VIEW_PROPERTIES)
};

}  // namespace Tarv::Qex
