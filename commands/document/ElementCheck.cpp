#include "commands/document/ElementCheck.h"

#include <algorithm>
#include <vector>

#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "framework/MessageException.h"

namespace Tarv::Qex {

namespace {

template <class Element>
bool Lists(const std::vector<Element*>& list, const ZOLVizCore::VizElement* element) {
  return std::any_of(list.begin(), list.end(),
                     [element](const Element* item) { return static_cast<const ZOLVizCore::VizElement*>(item) == element; });
}

bool InContainer(const ZOLVizCore::VizContainer& c, const ZOLVizCore::VizElement* element) {
  return Lists(c.GetMeshes(), element) || Lists(c.GetDWMeshes(), element) || Lists(c.GetWires(), element) ||
         Lists(c.GetDWWires(), element) || Lists(c.GetPointSets(), element) || Lists(c.GetDWPointSets(), element);
}

bool InContainer(const ZOLVizCore::VizPMIContainer& c, const ZOLVizCore::VizElement* element) {
  return Lists(c.GetVizPMIs(), element) || Lists(c.GetCaptures(), element) || Lists(c.GetViews(), element) ||
         Lists(c.GetVizMRBDWMeshes(), element) || Lists(c.GetVizMRBDWWires(), element);
}

// With `only`, the container of the map that is `only` (found by address); else every one.
template <class Map>
bool InMap(const Map& containers, const ZOLVizCore::VizElement* element, const ZOLVizCore::AVizContainer* only) {
  for (const auto& keyed : containers) {
    const auto* container = keyed.second;
    if (!container || (only && static_cast<const ZOLVizCore::AVizContainer*>(container) != only)) continue;
    if (InContainer(*container, element)) return true;
  }
  return false;
}

// The holder's own container first: the listings and picks attach the container that holds
// the element, so that the common case reads one container rather than all of them.
bool InContainers(const VizBridgeZolQex::VizProductStructure& ps, const VizElementHolder& holder) {
  const ZOLVizCore::VizElement* element = holder.element;
  if (holder.container && (InMap(ps.GetAllVizContainers(), element, holder.container) ||
                           InMap(ps.GetAllVizPMIContainers(), element, holder.container)))
    return true;
  return InMap(ps.GetAllVizContainers(), element, nullptr) || InMap(ps.GetAllVizPMIContainers(), element, nullptr);
}

// Depth first with an explicit stack: trees may be arbitrarily deep.
bool InEntries(const VizBridgeZolQex::VizProductStructure& ps, const ZOLVizCore::VizElement* element) {
  std::vector<const VizBridgeZolQex::VizPSEntry*> pending(ps.GetChildren().begin(), ps.GetChildren().end());
  while (!pending.empty()) {
    const VizBridgeZolQex::VizPSEntry* entry = pending.back();
    pending.pop_back();
    if (!entry) continue;
    if (static_cast<const ZOLVizCore::VizElement*>(entry) == element) return true;
    pending.insert(pending.end(), entry->GetChildren().begin(), entry->GetChildren().end());
  }
  return false;
}

}  // namespace

void RequireElementInDocument(const VizElementHolder& holder, const VizBridgeZolQex::VizProductStructure* current) {
  if (!holder.element) return;
  if (!current || (!InContainers(*current, holder) && !InEntries(*current, holder.element)))
    throw MessageException("Input Element not in current document");
}

}  // namespace Tarv::Qex
