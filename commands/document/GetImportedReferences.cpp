#include "commands/document/GetImportedReferences.h"

#include <set>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

namespace {

template <class Map>
void InsertKeys(const Map& map, std::set<int>& keys) {
  for (const auto& item : map) keys.insert(item.first);
}

}  // namespace

QEX_DEFINE_EXPORTED_COMMAND(GetImportedReferences)
QEX_DEFINE_EXPORTED_PROPERTY(GetImportedReferences, std::vector<int>, ReturnValue, returnValue_)

void GetImportedReferences::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO(
      "GetImportedReferences",
      L"Returns a list of the Reference IDs which have been imported (BREP or Visu) in the Product "
      L"Structure.");
  QEX_REGISTER_RESULT(NonPrimitive, ZOLCommandsNamespace::VectorOfIntType,
                      L"A list containing the reference IDs in the product structure.",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  RegisterArgumentList(*this, {});
}

// The container maps' keys count whether the container under a key is null or not; the tree
// is not walked.
void GetImportedReferences::RunImpl() {
  const VizBridgeZolQex::VizProductStructure& productStructure = *GetVizProductStructure();
  std::set<int> keys;
  InsertKeys(productStructure.GetAllVizPartContainers(), keys);
  InsertKeys(productStructure.GetAllVizContainers(), keys);
  InsertKeys(productStructure.GetAllVizPMIContainers(), keys);
  returnValue_.insert(returnValue_.end(), keys.begin(), keys.end());
}

}  // namespace Tarv::Qex
