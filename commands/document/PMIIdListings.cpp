/*
 * Collects PMI IDs in two ways: mechanical IDs through the shared PMI walk, semantic IDs directly
 * from the PMI containers.
 */
#include "commands/document/PMIIdListings.h"

#include "ZOLVizCore/VizPMIContainer.h"
#include "commands/document/PMIWalk.h"

namespace Tarv::Qex {

void AppendMechanicalIDs(const VizBridgeZolQex::VizProductStructure& productStructure, std::vector<std::wstring>& ids) {
  ForEachVizPMI(productStructure, [&ids](const ZOLVizCore::VizPMI& pmi) {
    ids.push_back(pmi.GetMechanicalID());
    // True continues the walk; false would end it at this PMI, as "HighlightPMI" does on a match.
    return true;
  });
}

void AppendSemanticPMIIds(const VizBridgeZolQex::VizProductStructure& productStructure,
                          std::vector<std::wstring>& ids) {
  for (const auto& keyed : productStructure.GetAllVizPMIContainers()) {
    // Null containers and null records are skipped, so they add no empty ID.
    if (!keyed.second) continue;
    for (const auto& record : keyed.second->GetSemanticPMIs())
      if (record.second) ids.push_back(record.second->id);
  }
}

}  // namespace Tarv::Qex
