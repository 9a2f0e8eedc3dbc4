#pragma once
/// The family members of the root module "QEX", declared from RootCommands.def: the product
/// structure and PMI ID queries, the instance queries, the loading-option getters and switches,
/// the visualization listings and counts.
#include <string>
#include <vector>

#include "TarvCore/Settings.h"
#include "ZOLCommands/Color24Type.h"
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/VizElement.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/InstanceQueryRows.h"
#include "commands/document/PMIIdListings.h"
#include "commands/document/ProductStructureQueryRows.h"
#include "commands/document/VisualizationCounts.h"
#include "commands/document/VizElementListings.h"
#include "commands/policy/FlagOptionRows.h"
#include "commands/policy/LoadingFlags.h"
#include "framework/FamilyGetter.h"
#include "framework/FamilySetter.h"

namespace Tarv::Qex {

#define QEX_LIST_ROW QEX_DECLARING_ROW
#define QEX_LIST_MEMBER QEX_DECLARING_MEMBER
#include "commands/RootCommands.def"

}  // namespace Tarv::Qex
