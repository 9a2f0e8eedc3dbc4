#include "commands/document/GetReferences.h"

#include <cstdint>
#include <set>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/ProductStructureWalk.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(GetReferences, QEX_GET_REFERENCES_PROPERTIES)

void GetReferences::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("GetReferences", L"Returns a list of Reference IDs in the Product Structure.");
  QEX_REGISTER_PROPERTIES(QEX_GET_REFERENCES_PROPERTIES);
  RegisterArgumentList(*this, {});
}

// Each entry's 64-bit ID contributes its low 32 bits, read as a signed int; parts' children are
// not walked.
void GetReferences::RunImpl() {
  const VizBridgeZolQex::VizProductStructure& productStructure = *GetVizProductStructure();
  std::set<int> ids;
  WalkPreOrder(productStructure.GetChildren(), [&](VizBridgeZolQex::VizPSEntry& entry, std::size_t) {
    ids.insert(static_cast<int>(static_cast<std::uint32_t>(entry.GetID())));
    return entry.IsPart() ? WalkStep::SkipChildren : WalkStep::Descend;
  });
  returnValue_.insert(returnValue_.end(), ids.begin(), ids.end());
}

}  // namespace Tarv::Qex
