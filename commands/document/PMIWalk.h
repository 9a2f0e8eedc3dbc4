#pragma once
/// The walk over the graphical PMI of a product structure that the PMI commands share.
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

/// Calls `visit(pmi)` for every non-null PMI of the non-null PMI containers, containers in
/// ascending key order and each one's PMI in list order, until `visit` returns false.
template <class Visit>
void ForEachVizPMI(const VizBridgeZolQex::VizProductStructure& productStructure, Visit&& visit) {
  for (const auto& keyed : productStructure.GetAllVizPMIContainers()) {
    if (!keyed.second) continue;
    for (ZOLVizCore::VizPMI* pmi : keyed.second->GetVizPMIs())
      if (pmi && !visit(*pmi)) return;
  }
}

}  // namespace Tarv::Qex
