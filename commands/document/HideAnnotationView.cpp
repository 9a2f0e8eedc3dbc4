#include "commands/document/HideAnnotationView.h"

#include "TarvCore/ASession.h"
#include "TarvQex/QEXContent.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/VizPMICollection.h"
#include "commands/document/ElementCheck.h"
#include "framework/ContentAccess.h"
#include "framework/MessageException.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(HideAnnotationView, QEX_HIDE_ANNOTATION_VIEW_PROPERTIES)

void HideAnnotationView::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("HideAnnotationView", L"Hides/Unhides the annotation views.");
  QEX_REGISTER_PROPERTIES(QEX_HIDE_ANNOTATION_VIEW_PROPERTIES);
  RegisterArgumentList(*this, {"view", "hide"});
}

// The result is false from the start, so that every failure leaves it false. Without a
// session the view is still hidden or shown; only the refresh is skipped.
void HideAnnotationView::RunImpl() {
  returnValue_ = false;
  QEXContent& content = RequireQEXContent();
  if (!view_.element) throw MessageException("Cannot access the view");
  RequireElementInDocument(view_, content.GetProductStructure());
  auto* view =
      view_.element->GetTypeID() == "View" ? dynamic_cast<ZOLVizCore::VizPMICollection*>(view_.element) : nullptr;
  if (!view) throw MessageException("Not annotation view");

  view->SetHidden(hide_);
  if (TarvCore::ASession* session = FindCurrentSession()) {
    session->UpdateVisibility();
    session->RefreshDisplay();
    session->RefreshAnnotationViews();
  }
  returnValue_ = true;
}

}  // namespace Tarv::Qex
