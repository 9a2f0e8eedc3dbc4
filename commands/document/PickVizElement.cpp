/*
 * Turns the hit of the inherited pick run into a holder that pairs an element with a container of
 * its entry. The base run calls the pick here first and the result step after it. That step runs
 * after a miss too, so the result of an earlier run doesn't survive.
 */
#include "commands/document/PickVizElement.h"

#include "ZOLVizCore/AVizContainer.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(PickVizElement, QEX_PICK_VIZ_ELEMENT_PROPERTIES)

void PickVizElement::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("PickVizElement",
                            L"Returns a pick result containing the first QEX visu element hit by the ray.");
  QEX_REGISTER_PROPERTIES(QEX_PICK_VIZ_ELEMENT_PROPERTIES);
}

std::wstring PickVizElement::GetPickedObjectType() const { return L"VizElement"; }

bool PickVizElement::RunPickImpl(const double* point, const double* direction, double aperture,
                                 ZOLVizCore::VizElement*& element, VizBridgeZolQex::VizPSEntry*& entry) {
  // The base declares this function pure but also defines it; the qualified name reaches that
  // definition, while an unqualified call would recurse.
  return PickVizElementCommandBase::RunPickImpl(point, direction, aperture, element, entry);
}

bool PickVizElement::SetReturnValue(ZOLVizCore::VizElement* element, VizBridgeZolQex::VizPSEntry* entry) {
  ZOLVizCore::AVizContainer* container = nullptr;
  if (entry) {
    container = entry->GetVizContainer();
    if (!container) container = entry->GetVizPMIContainer();
    if (!container) container = entry->GetVizPartContainer();
  }
  returnValue_ = VizElementHolder(element ? element : entry, container);
  return true;
}

}  // namespace Tarv::Qex
