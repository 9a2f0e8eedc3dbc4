#include "commands/document/GetReferenceName.h"

#include <cstdint>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/ProductStructureWalk.h"

namespace Tarv::Qex {

void GetReferenceName::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("GetReferenceName", L"Returns the Reference name.");
  QEX_REGISTER_PROPERTIES(QEX_GET_REFERENCE_NAME_PROPERTIES);
  RegisterArgumentList(*this, {"refid"});
}

// The search descends into parts too. The refid is widened with its sign, so -1 matches only
// the largest 64-bit ID. No match leaves the result as it was.
void GetReferenceName::RunImpl() {
  const VizBridgeZolQex::VizProductStructure& productStructure = *GetVizProductStructure();
  const auto wanted = static_cast<std::uint64_t>(static_cast<std::int64_t>(refid_));
  WalkPreOrder(productStructure.GetChildren(), [&](VizBridgeZolQex::VizPSEntry& entry, std::size_t) {
    if (entry.GetID() != wanted) return WalkStep::Descend;
    returnValue_ = entry.GetReferenceName();
    return WalkStep::Stop;
  });
}

}  // namespace Tarv::Qex
