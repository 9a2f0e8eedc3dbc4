#include "commands/document/PMIIdListings.h"

#include "ZOLVizCore/VizPMIContainer.h"
#include "commands/document/PMIIdListingMembers.h"
#include "commands/document/PMIWalk.h"

namespace Tarv::Qex {

void GetMechanicalIDsRow::Append(const VizBridgeZolQex::VizProductStructure& productStructure,
                                 std::vector<std::wstring>& ids) {
  ForEachVizPMI(productStructure, [&ids](const ZOLVizCore::VizPMI& pmi) {
    ids.push_back(pmi.GetMechanicalID());
    return true;
  });
}

void GetSemanticPMIListRow::Append(const VizBridgeZolQex::VizProductStructure& productStructure,
                                   std::vector<std::wstring>& ids) {
  for (const auto& keyed : productStructure.GetAllVizPMIContainers()) {
    if (!keyed.second) continue;
    for (const auto& record : keyed.second->GetSemanticPMIs())
      if (record.second) ids.push_back(record.second->id);
  }
}

QEX_DEFINE_FAMILY_INSTANCE(GetMechanicalIDs, PMIIdListing, GetMechanicalIDsRow)
QEX_DEFINE_FAMILY_INSTANCE(GetSemanticPMIList, PMIIdListing, GetSemanticPMIListRow)

}  // namespace Tarv::Qex
