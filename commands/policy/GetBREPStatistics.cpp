#include "commands/policy/GetBREPStatistics.h"

#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include "TarvQex/QEXContent.h"
#include "ZOLVizQex/VizModelerServices.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "framework/ContentAccess.h"

namespace Tarv::Qex {

void GetBREPStatistics::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO(
      "GetBREPStatistics",
      L"Returns BREP Data information such as the number of bodies, faces, edges, and vertices that "
      L"was imported in the Product Structure.");
  QEX_REGISTER_ARGUMENT(Primitive, ZOLCommandsNamespace::IntType, ReferenceId, "refid",
                        L"The Reference ID; if not specified, returns information for all References in the Product "
                        L"Structure.",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Optional);
  QEX_REGISTER_RESULT(NonPrimitive, ZOLCommandsNamespace::VectorOfIntType,
                      L"A list containing the number of bodies, faces, edges, and vertices of the specified Reference "
                      L"or Product Structure.",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  RegisterArgumentList(*this, {"refid"});
}

void GetBREPStatistics::RunImpl() {
  const QEXContent& content = RequireQEXContent();
  const VizBridgeZolQex::VizModelerServices* services = content.GetModelerServices();
  if (!services) throw std::runtime_error("No modeler services");
  const VizBridgeZolQex::VizProductStructure& productStructure = RequireProductStructure(content);

  // The services add each part's numbers to counters that start from zero; the command adds
  // those to its totals itself, so that a total that an int cannot hold is refused by name
  // instead of overflowing. A negative refid selects every reference.
  int* const totals[4] = {&bodyCount_, &faceCount_, &edgeCount_, &vertexCount_};
  for (const auto& [referenceId, part] : productStructure.GetAllVizPartContainers()) {
    if (!part) continue;
    if (refid_ >= 0 && referenceId != refid_) continue;
    int counts[4] = {0, 0, 0, 0};
    if (!services->GetPartBREPStatistics(part, &counts[0], &counts[1], &counts[2], &counts[3]))
      throw std::runtime_error("GetBREPStatistics failed to get a PART/Container");
    long long sums[4];
    for (int i = 0; i < 4; ++i) {
      sums[i] = static_cast<long long>(*totals[i]) + counts[i];
      if (sums[i] < std::numeric_limits<int>::min() || sums[i] > std::numeric_limits<int>::max())
        throw std::runtime_error("GetBREPStatistics: the number of bodies, faces, edges or vertices is beyond " +
                                 std::to_string(std::numeric_limits<int>::max()));
    }
    for (int i = 0; i < 4; ++i) *totals[i] = static_cast<int>(sums[i]);
  }
  returnValue_.push_back(bodyCount_);
  returnValue_.push_back(faceCount_);
  returnValue_.push_back(edgeCount_);
  returnValue_.push_back(vertexCount_);
}

}  // namespace Tarv::Qex
