/*
 * Reports a pick as an instance: the hit entry with the instance names that lead to it. The
 * inherited run delivers the entry, and the result step searches the root entries in turn until
 * one leads to it. Entries are matched by address, so siblings with equal names are not mixed up.
 */
#include "commands/document/PickVizInstance.h"

#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "commands/document/ProductStructureWalk.h"
#include "types/VizInstanceType.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_COMMAND(PickVizInstance, QEX_PICK_VIZ_INSTANCE_PROPERTIES)

void PickVizInstance::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("PickVizInstance",
                            L"Returns a pick result containing the first Product Structure Instance hit by the ray.");
  QEX_REGISTER_PROPERTIES(QEX_PICK_VIZ_INSTANCE_PROPERTIES);
}

std::wstring PickVizInstance::GetPickedObjectType() const { return L"VizInstance"; }

bool PickVizInstance::RunPickImpl(const double* point, const double* direction, double aperture,
                                  ZOLVizCore::VizElement*& element, VizBridgeZolQex::VizPSEntry*& entry) {
  return PickVizElementCommandBase::RunPickImpl(point, direction, aperture, element, entry);
}

// The walk keeps the entries from below `node` down to the one it visits; the names are read
// only for the path found, so a search costs one visit per entry whatever the depth.
bool PickVizInstance::FindInstancePath(VizBridgeZolQex::VizPSEntry* node, VizBridgeZolQex::VizPSEntry* target,
                                       std::vector<std::wstring>& path) {
  if (!node) return false;
  path.push_back(node->GetInstanceName());
  // The start node is tested here because the walk below is given only its children.
  if (node == target) return true;
  std::vector<VizBridgeZolQex::VizPSEntry*> trail;
  bool found = false;
  WalkPreOrder(node->GetChildren(), [&](VizBridgeZolQex::VizPSEntry& entry, std::size_t depth) {
    // The depth equals the number of ancestors below `node`, so this drops the branches already
    // left. If `node` has children A and C, and A holds B, the trail reads A, then A B, then only
    // C, since C comes with depth 0.
    trail.resize(depth);
    trail.push_back(&entry);
    found = &entry == target;
    return found ? WalkStep::Stop : WalkStep::Descend;
  });
  if (!found) return false;
  path.reserve(path.size() + trail.size());
  for (const VizBridgeZolQex::VizPSEntry* entry : trail) path.push_back(entry->GetInstanceName());
  return true;
}

bool PickVizInstance::SetReturnValue(ZOLVizCore::VizElement*, VizBridgeZolQex::VizPSEntry* entry) {
  if (!entry) return false;
  VizBridgeZolQex::VizProductStructure* productStructure = entry->GetProductStructure();
  std::vector<std::wstring> path;
  if (productStructure) {
    for (VizBridgeZolQex::VizPSEntry* root : productStructure->GetChildren()) {
      if (!root) continue;
      // A failed search leaves the root's name behind, so each root gets a fresh vector; a shared
      // one would put that name in front of a later root's path.
      std::vector<std::wstring> candidate;
      if (FindInstancePath(root, entry, candidate)) {
        path.swap(candidate);
        break;
      }
    }
  }
  // Without a product structure the entry is still returned, with an empty path.
  VizInstanceHolder result(entry, productStructure);
  result.path.swap(path);
  returnValue_ = result;
  return true;
}

}  // namespace Tarv::Qex
