#pragma once
/// "ActivateCaptureOrView": activates or deactivates a capture or an annotation view and
/// reports whether the renderer shows it active afterwards.
#include <string>

#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizElementHolder.h"

namespace Tarv::Qex {

class QEX_EXPORT ActivateCaptureOrView : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(ActivateCaptureOrView)
  QEX_EXPORTED_PROPERTY(ActivateCaptureOrView, VizElementHolder, CaptureOrView, captureOrView_);
  QEX_EXPORTED_PROPERTY(ActivateCaptureOrView, bool, On, on_) = false;
  QEX_EXPORTED_PROPERTY(ActivateCaptureOrView, std::wstring, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
