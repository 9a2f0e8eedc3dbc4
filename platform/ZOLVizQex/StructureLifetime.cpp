/*
 * Finds the product structure at the top of an object's owner chain and hands out shares that keep
 * it alive.
 */
#include "ZOLVizQex/StructureLifetime.h"

#ifdef TARV_PLATFORM_STRUCTURE_LIFETIME

#include "ZOLVizCore/AVizContainer.h"
#include "ZOLVizCore/VizElement.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace VizBridgeZolQex {

namespace {
// The cast gives null when the chain ends at some other kind of owner.
const VizProductStructure* AtTop(const ZOLVizCore::VizOwned* object) {
  return object ? dynamic_cast<const VizProductStructure*>(object->GetTopOwner()) : nullptr;
}
}  // namespace

const VizProductStructure* FindOwningStructure(const ZOLVizCore::VizElement* element) { return AtTop(element); }

const VizProductStructure* FindOwningStructure(const ZOLVizCore::AVizContainer* container) { return AtTop(container); }

std::shared_ptr<const void> ShareStructure(const VizProductStructure* structure) {
  // Locking the weak pointer yields an empty share for a structure not held by a shared pointer,
  // where shared_from_this would throw.
  return structure ? structure->weak_from_this().lock() : nullptr;
}

}  // namespace VizBridgeZolQex

#endif
