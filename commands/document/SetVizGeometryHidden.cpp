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

QEX_DEFINE_EXPORTED_COMMAND(SetVizGeometryHidden)
QEX_DEFINE_EXPORTED_PROPERTY(SetVizGeometryHidden, VizElementHolder, Element, element_)
QEX_DEFINE_EXPORTED_PROPERTY(SetVizGeometryHidden, bool, On, on_)
QEX_DEFINE_EXPORTED_PROPERTY(SetVizGeometryHidden, bool, ReturnValue, returnValue_)

void SetVizGeometryHidden::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("SetVizGeometryHidden",
                            L"Sets the hidden attribute in the graphical data element (Mesh, Wire, PointSet).");
  QEX_REGISTER_ARGUMENT(NonPrimitive, VizElementType, Element, "element",
                        L"The graphical data element (Mesh, Wire, PointSet) whose hidden state is getting set.",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Required);
  QEX_REGISTER_ARGUMENT(Primitive, ZOLCommandsNamespace::BoolType, On, "on", L"activate or inactivate",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Required);
  QEX_REGISTER_RESULT(Primitive, ZOLCommandsNamespace::BoolType, L"success.", CommandBase::EMPTY_DETAILED_DESCRIPTION);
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
