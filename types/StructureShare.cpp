#include "types/StructureShare.h"

#include <utility>

#include "ZOLVizCore/VizOwned.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

namespace {
std::shared_ptr<const VizBridgeZolQex::VizProductStructure> ShareOf(const VizBridgeZolQex::VizProductStructure* ps) {
  return ps ? ps->weak_from_this().lock() : nullptr;
}
}  // namespace

const VizBridgeZolQex::VizProductStructure* StructureOf(const ZOLVizCore::VizOwned* object) {
  return object ? dynamic_cast<const VizBridgeZolQex::VizProductStructure*>(object->GetTopOwner()) : nullptr;
}

std::shared_ptr<const void> ShareStructuresOf(const ZOLVizCore::VizOwned* first, const ZOLVizCore::VizOwned* second) {
  const VizBridgeZolQex::VizProductStructure* a = StructureOf(first);
  const VizBridgeZolQex::VizProductStructure* b = StructureOf(second);
  if (!a || a == b) return ShareOf(b);
  if (!b) return ShareOf(a);
  // Pointers into two structures (a holder put together by hand): one share that holds both.
  using Both = std::pair<std::shared_ptr<const void>, std::shared_ptr<const void>>;
  return std::make_shared<const Both>(ShareOf(a), ShareOf(b));
}

}  // namespace Tarv::Qex
