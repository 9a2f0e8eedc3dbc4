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

QEX_DEFINE_EXPORTED_COMMAND(GetImportedReferences, QEX_GET_IMPORTED_REFERENCES_PROPERTIES)

void GetImportedReferences::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO(
      "GetImportedReferences",
      L"Returns a list of the Reference IDs which have been imported (BREP or Visu) in the Product "
      L"Structure.");
  QEX_REGISTER_PROPERTIES(QEX_GET_IMPORTED_REFERENCES_PROPERTIES);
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
