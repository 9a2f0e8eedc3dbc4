#pragma once
/// "HideAnnotationView": hides or shows an annotation view.
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizElementHolder.h"

namespace Tarv::Qex {

class QEX_EXPORT HideAnnotationView : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(HideAnnotationView)
  QEX_EXPORTED_PROPERTY(HideAnnotationView, VizElementHolder, View, view_);
  QEX_EXPORTED_PROPERTY(HideAnnotationView, bool, Hide, hide_) = false;
  QEX_EXPORTED_PROPERTY(HideAnnotationView, bool, ReturnValue, returnValue_) = false;
};

}  // namespace Tarv::Qex
