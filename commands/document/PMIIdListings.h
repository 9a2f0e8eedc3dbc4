#pragma once
/// The readers of the two ID listings of the PMI (RootCommands.def: "GetMechanicalIDs",
/// "GetSemanticPMIList"). Each appends to the list: a run never clears the result.
#include <string>
#include <vector>

#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

/// Every graphical PMI's mechanical ID; equal IDs are all kept.
void AppendMechanicalIDs(const VizBridgeZolQex::VizProductStructure& productStructure, std::vector<std::wstring>& ids);

/// Every semantic record's own ID field (not its key in the container).
void AppendSemanticPMIIds(const VizBridgeZolQex::VizProductStructure& productStructure, std::vector<std::wstring>& ids);

}  // namespace Tarv::Qex
