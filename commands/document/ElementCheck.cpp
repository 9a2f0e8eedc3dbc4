#include "commands/document/ElementCheck.h"

#include "ZOLVizCore/VizElement.h"
#include "framework/MessageException.h"
#include "types/StructureShare.h"

namespace Tarv::Qex {

void RequireElementInDocument(const VizElementHolder& holder, const VizBridgeZolQex::VizProductStructure* current) {
  // Without the platform's structure lifetime an element may outlive its structure, and no
  // test of it is safe: the element is taken as it is.
  if (!holder.element || !KeepsStructuresAlive()) return;
  if (!current || StructureOf(holder.element) != current)
    throw MessageException("Input Element not in current document");
}

}  // namespace Tarv::Qex
