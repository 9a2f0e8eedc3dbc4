#include "commands/document/GetVizGeometryHidden.h"

#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/VizElement.h"
#include "commands/document/ElementCheck.h"
#include "framework/MessageException.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(GetVizGeometryHidden)
QEX_DEFINE_EXPORTED_PROPERTY(GetVizGeometryHidden, VizElementHolder, Element, element_)
QEX_DEFINE_EXPORTED_PROPERTY(GetVizGeometryHidden, bool, ReturnValue, returnValue_)

void GetVizGeometryHidden::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("GetVizGeometryHidden",
                            L"Returns if graphical data element (Mesh, Wire, PointSet) is hidden.");
  QEX_REGISTER_ARGUMENT(NonPrimitive, VizElementType, Element, "element",
                        L"The graphical data element whose hidden state is being queried.",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Required);
  QEX_REGISTER_RESULT(Primitive, ZOLCommandsNamespace::BoolType, L"True if the graphical data element is hidden.",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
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
