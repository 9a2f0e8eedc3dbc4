#include "commands/document/ElementCheck.h"

#include "ZOLVizCore/AVizContainer.h"
#include "ZOLVizCore/VizElement.h"
#include "framework/MessageException.h"
#include "types/StructureShare.h"

namespace Tarv::Qex {

void RequireElementInDocument(const VizElementHolder& holder, const VizBridgeZolQex::VizProductStructure* current) {
  const bool elementElsewhere = holder.element && StructureOf(holder.element) != current;
  const bool containerElsewhere = holder.container && StructureOf(holder.container) != current;
  if (elementElsewhere || containerElsewhere) throw MessageException("Input Element not in current document");
}

}  // namespace Tarv::Qex
