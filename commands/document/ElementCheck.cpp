#include "commands/document/ElementCheck.h"

#include "ZOLVizCore/VizElement.h"
#include "framework/MessageException.h"
#include "types/StructureShare.h"

namespace Tarv::Qex {

void RequireElementInDocument(const VizElementHolder& holder, const VizBridgeZolQex::VizProductStructure* current) {
  if (!holder.element) return;
  if (!current || StructureOf(holder.element) != current)
    throw MessageException("Input Element not in current document");
}

}  // namespace Tarv::Qex
