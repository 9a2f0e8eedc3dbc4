#include "commands/document/ActivateCaptureOrView.h"

#include <stdexcept>

#include "TarvCore/ASession.h"
#include "TarvCore/Renderer.h"
#include "TarvQex/HowTo.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/RenderId.h"
#include "ZOLVizCore/VizPMICollection.h"
#include "commands/document/ElementCheck.h"
#include "framework/ContentAccess.h"
#include "framework/MessageException.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

namespace {

// The library call that fits the element's type name; false when the element is neither a
// view nor a capture of the name's class.
bool Activate(TarvCore::ASession& session, VizBridgeZolQex::VizProductStructure& ps, ZOLVizCore::VizElement& element,
              bool on) {
  if (element.GetTypeID() == "View") {
    auto* view = dynamic_cast<ZOLVizCore::VizView*>(&element);
    if (!view) throw MessageException("Not a capture or an annotation view");
    return HowToActivateView(&session, &ps, view, on);
  }
  if (element.GetTypeID() == "Capture") {
    auto* capture = dynamic_cast<ZOLVizCore::VizCapture*>(&element);
    if (!capture) throw MessageException("Not a capture or an annotation view");
    return HowToActivateCapture(&session, &ps, capture, on);
  }
  throw MessageException("Not a capture or an annotation view");
}

}  // namespace

QEX_DEFINE_EXPORTED_COMMAND(ActivateCaptureOrView, QEX_ACTIVATE_CAPTURE_OR_VIEW_PROPERTIES)

void ActivateCaptureOrView::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("ActivateCaptureOrView", L"Activates/Deactivates Capture or View Annotations.");
  QEX_REGISTER_PROPERTIES(QEX_ACTIVATE_CAPTURE_OR_VIEW_PROPERTIES);
  RegisterArgumentList(*this, {"captureOrview", "on"});
}

// The selection is cleared before the element's type is looked at, so that a wrong element
// fails with the selection already cleared. The result is the renderer's state after the
// call; an element without a render ID leaves it as it was.
void ActivateCaptureOrView::RunImpl() {
  RequireQEXContent();
  TarvCore::ASession* session = FindCurrentSession();
  if (!session) throw MessageException("Cannot access the session");
  VizBridgeZolQex::VizProductStructure* ps = GetVizProductStructure();
  if (!captureOrView_.element) throw std::runtime_error("Input not a VizElement.");
  RequireElementInDocument(captureOrView_, ps);
  ZOLVizCore::VizElement& element = *captureOrView_.element;

  session->ClearSelection();
  if (!Activate(*session, *ps, element, on_)) throw MessageException("Cannot access the RenderId of the Capture/View");

  ZOLVizCore::RenderId renderId;
  if (!element.Get3DRenderID(renderId)) return;
  TarvCore::Renderer* renderer = session->GetRenderer();
  if (!renderer) throw MessageException("Cannot access the renderer");
  returnValue_ = renderer->IsActive(ZOLVizCore::RenderId(renderId)) ? L"Activated" : L"Deactivated";
}

}  // namespace Tarv::Qex
