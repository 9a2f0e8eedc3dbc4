#include "commands/document/SetVizGeometryHidden.h"

#include "TarvCore/ASession.h"
#include "TarvQex/QEXContent.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/VizElement.h"
#include "commands/document/ElementCheck.h"
#include "framework/ContentAccess.h"
#include "framework/MessageException.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(SetVizGeometryHidden, QEX_SET_VIZ_GEOMETRY_HIDDEN_PROPERTIES)

void SetVizGeometryHidden::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("SetVizGeometryHidden",
                            L"Sets the hidden attribute in the graphical data element (Mesh, Wire, PointSet).");
  QEX_REGISTER_PROPERTIES(QEX_SET_VIZ_GEOMETRY_HIDDEN_PROPERTIES);
  RegisterArgumentList(*this, {"element", "on"});
}

// The result tells that the flag was set; a run that ends for want of a session leaves it
// false.
void SetVizGeometryHidden::RunImpl() {
  QEXContent& content = RequireQEXContent();
  TarvCore::ASession* session = FindCurrentSession();
  if (!session) return;
  if (!element_.element) throw MessageException("No Input Elements");
  RequireElementInDocument(element_, content.GetProductStructure());

  element_.element->SetHidden(on_);
  returnValue_ = true;
  session->UpdateVisibility();
  session->RefreshDisplay();
}

}  // namespace Tarv::Qex
