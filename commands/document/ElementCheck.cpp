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

bool InContainers(const VizBridgeZolQex::VizProductStructure& ps, const ZOLVizCore::VizElement* element) {
  for (const auto& keyed : ps.GetAllVizContainers()) {
    const ZOLVizCore::VizContainer* c = keyed.second;
    if (c && (Lists(c->GetMeshes(), element) || Lists(c->GetDWMeshes(), element) || Lists(c->GetWires(), element) ||
              Lists(c->GetDWWires(), element) || Lists(c->GetPointSets(), element) ||
              Lists(c->GetDWPointSets(), element)))
      return true;
  }
  for (const auto& keyed : ps.GetAllVizPMIContainers()) {
    const ZOLVizCore::VizPMIContainer* c = keyed.second;
    if (c && (Lists(c->GetVizPMIs(), element) || Lists(c->GetCaptures(), element) || Lists(c->GetViews(), element) ||
              Lists(c->GetVizMRBDWMeshes(), element) || Lists(c->GetVizMRBDWWires(), element)))
      return true;
  }
  return false;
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
  if (!current || (!InContainers(*current, holder.element) && !InEntries(*current, holder.element)))
    throw MessageException("Input Element not in current document");
}

}  // namespace Tarv::Qex
