#include "commands/policy/GetBREPStatistics.h"

#include <map>
#include <stdexcept>

#include "TarvQex/QEXContent.h"
#include "ZOLVizQex/VizModelerServices.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

void GetBREPStatistics::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO(
      "GetBREPStatistics",
      L"Returns BREP Data information such as the number of bodies, faces, edges, and vertices that "
      L"was imported in the Product Structure.");
  QEX_REGISTER_PROPERTIES(QEX_GET_BREP_STATISTICS_PROPERTIES);
  RegisterArgumentList(*this, {"refid"});
}

// The modeler services add each part's numbers into the command's own counters, and refuse a
// part whose numbers would take a total beyond the int range. A negative refid selects every
// reference.
void GetBREPStatistics::RunImpl() {
  QEXContent* content = GetQEXContent();
  if (!content) throw std::runtime_error("QEXContent not found.");
  if (!content->GetModelerServices()) throw std::runtime_error("No modeler services");
  const VizBridgeZolQex::VizModelerServices* services = content->GetModelerServices();
  const VizBridgeZolQex::VizProductStructure* productStructure = GetVizProductStructure();

  for (const auto& [referenceId, part] : productStructure->GetAllVizPartContainers()) {
    if (!part) continue;
    if (refid_ >= 0 && referenceId != refid_) continue;
    if (!services->GetPartBREPStatistics(part, &bodyCount_, &faceCount_, &edgeCount_, &vertexCount_))
      throw std::runtime_error("GetBREPStatistics failed to get a PART/Container");
  }
  returnValue_.push_back(bodyCount_);
  returnValue_.push_back(faceCount_);
  returnValue_.push_back(edgeCount_);
  returnValue_.push_back(vertexCount_);
}

}  // namespace Tarv::Qex
