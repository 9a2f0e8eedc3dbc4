#include "types/StructureShare.h"

#include <utility>

#if __has_include("ZOLVizQex/StructureLifetime.h")
#include "ZOLVizQex/StructureLifetime.h"
#endif

namespace Tarv::Qex {

StructureShare ShareOfStructures(const VizBridgeZolQex::VizProductStructure* first,
                                 const VizBridgeZolQex::VizProductStructure* second) {
  if (!first || first == second) return ShareOfStructure(second);
  if (!second) return ShareOfStructure(first);
  using Both = std::pair<StructureShare, StructureShare>;
  return StructureShare(std::make_shared<const Both>(ShareOfStructure(first), ShareOfStructure(second)));
}

#ifdef TARV_PLATFORM_STRUCTURE_LIFETIME

bool KeepsStructuresAlive() { return true; }

StructureShare ShareOfStructure(const VizBridgeZolQex::VizProductStructure* structure) {
  return StructureShare(VizBridgeZolQex::ShareStructure(structure));
}

const VizBridgeZolQex::VizProductStructure* StructureOf(const ZOLVizCore::VizElement* element) {
  return VizBridgeZolQex::FindOwningStructure(element);
}

const VizBridgeZolQex::VizProductStructure* StructureOf(const ZOLVizCore::AVizContainer* container) {
  return VizBridgeZolQex::FindOwningStructure(container);
}

#else

bool KeepsStructuresAlive() { return false; }

StructureShare ShareOfStructure(const VizBridgeZolQex::VizProductStructure*) { return StructureShare(); }

const VizBridgeZolQex::VizProductStructure* StructureOf(const ZOLVizCore::VizElement*) { return nullptr; }

const VizBridgeZolQex::VizProductStructure* StructureOf(const ZOLVizCore::AVizContainer*) { return nullptr; }

#endif

}  // namespace Tarv::Qex
