#include "commands/document/GetInstances.h"

#include <cstdint>
#include <string>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/AVizContainer.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/PathBudget.h"
#include "commands/document/ProductStructureWalk.h"
#include "types/StructureShare.h"
#include "types/VizInstanceType.h"
#include "types/VizVectorTypes.h"

namespace Tarv::Qex {

namespace {

// The visualization container's reference ID, else the part container's, else 0.
int InstanceReferenceId(const VizBridgeZolQex::VizPSEntry& entry) {
  if (const ZOLVizCore::AVizContainer* container = entry.GetVizContainer()) return container->GetRefID();
  if (const ZOLVizCore::AVizContainer* container = entry.GetVizPartContainer()) return container->GetRefID();
  return 0;
}

}  // namespace

QEX_DEFINE_EXPORTED_COMMAND(GetInstances, QEX_GET_INSTANCES_PROPERTIES)

void GetInstances::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("GetInstances", L"Returns a list of Instances associated with the input Reference.");
  QEX_REGISTER_PROPERTIES(QEX_GET_INSTANCES_PROPERTIES);
  RegisterArgumentList(*this, {"refid"});
}

// Pre-order over every non-part entry's children; a negative refid selects every instance. A
// first pass counts the matches and the names of their paths, so that a result beyond the path
// budget is refused before anything is built and the result grows once instead of copying its
// holders (and their paths) at every reallocation. The walk keeps one path and cuts it back to the
// entry's depth, so that each holder gets a copy of the names from the top level down to it.
void GetInstances::RunImpl() {
  const VizBridgeZolQex::VizProductStructure& productStructure = *GetVizProductStructure();
  const int wanted = refid_;
  auto matches = [wanted](const VizBridgeZolQex::VizPSEntry& entry) {
    return wanted < 0 || InstanceReferenceId(entry) == wanted;
  };
  auto next = [](const VizBridgeZolQex::VizPSEntry& entry) {
    return entry.IsPart() ? WalkStep::SkipChildren : WalkStep::Descend;
  };

  std::size_t count = 0;
  std::uint64_t names = 0;
  WalkPreOrder(productStructure.GetChildren(), [&](VizBridgeZolQex::VizPSEntry& entry, std::size_t depth) {
    if (matches(entry)) {
      ++count;
      names += depth + 1;
    }
    return next(entry);
  });
  RequirePathBudget("GetInstances", names);
  returnValue_.reserve(returnValue_.size() + count);

  const StructureShare share = ShareOfStructure(&productStructure);
  std::vector<std::wstring> path;
  WalkPreOrder(productStructure.GetChildren(), [&](VizBridgeZolQex::VizPSEntry& entry, std::size_t depth) {
    path.resize(depth);
    path.push_back(entry.GetInstanceName());
    if (matches(entry)) returnValue_.emplace_back(&entry, entry.GetProductStructure(), share).path = path;
    return next(entry);
  });
}

}  // namespace Tarv::Qex
