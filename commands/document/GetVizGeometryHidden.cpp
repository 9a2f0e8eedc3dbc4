#include "commands/document/GetVizGeometryHidden.h"

#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/VizElement.h"
#include "commands/document/ElementCheck.h"
#include "framework/MessageException.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(GetVizGeometryHidden, QEX_GET_VIZ_GEOMETRY_HIDDEN_PROPERTIES)

void GetVizGeometryHidden::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("GetVizGeometryHidden",
                            L"Returns if graphical data element (Mesh, Wire, PointSet) is hidden.");
  QEX_REGISTER_PROPERTIES(QEX_GET_VIZ_GEOMETRY_HIDDEN_PROPERTIES);
  RegisterArgumentList(*this, {"element"});
}

// An element without a hidden attribute reads as shown.
void GetVizGeometryHidden::RunImpl() {
  const VizBridgeZolQex::VizProductStructure* ps = GetVizProductStructure();
  if (!element_.element) throw MessageException("No Input Element");
  RequireElementInDocument(element_, ps);
  bool hidden = false;
  element_.element->GetHidden(hidden);
  returnValue_ = hidden;
}

}  // namespace Tarv::Qex
