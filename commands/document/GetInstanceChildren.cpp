#include "commands/document/GetInstanceChildren.h"

#include <cstdint>
#include <string>

#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/InstanceCheck.h"
#include "commands/document/PathBudget.h"
#include "types/StructureShare.h"
#include "types/VizInstanceType.h"
#include "types/VizVectorTypes.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(GetInstanceChildren, QEX_GET_INSTANCE_CHILDREN_PROPERTIES)

void GetInstanceChildren::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("GetInstanceChildren", L"Returns the input Instance's children.");
  QEX_REGISTER_PROPERTIES(QEX_GET_INSTANCE_CHILDREN_PROPERTIES);
  RegisterArgumentList(*this, {"instance"});
}

// A holder without entry (the argument left out, or a default holder) stands for the top
// level, so "No Input Instance" never comes from here; a part's children are listed like any
// other entry's.
void GetInstanceChildren::RunImpl() {
  const VizBridgeZolQex::VizProductStructure& productStructure = *GetVizProductStructure();
  const std::vector<VizBridgeZolQex::VizPSEntry*>* children = &productStructure.GetChildren();
  std::vector<std::wstring> basePath;
  if (instance_.entry) {
    RequireInstanceInDocument(instance_, productStructure);
    children = &instance_.entry->GetChildren();
    basePath = instance_.path;
  }
  std::uint64_t names = 0;
  for (const VizBridgeZolQex::VizPSEntry* child : *children) names += child ? basePath.size() + 1 : 0;
  RequirePathBudget("GetInstanceChildren", names);
  returnValue_.reserve(returnValue_.size() + children->size());
  const StructureShare share = ShareOfStructure(&productStructure);
  for (VizBridgeZolQex::VizPSEntry* child : *children) {
    if (!child) continue;
    std::vector<std::wstring>& path = returnValue_.emplace_back(child, child->GetProductStructure(), share).path;
    path.reserve(basePath.size() + 1);
    path = basePath;
    path.push_back(child->GetInstanceName());
  }
}

}  // namespace Tarv::Qex
