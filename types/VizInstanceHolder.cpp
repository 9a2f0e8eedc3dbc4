#include "types/VizInstanceHolder.h"

#include <utility>

#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"
#include "types/StructureShare.h"

namespace Tarv::Qex {

VizInstanceHolder::VizInstanceHolder() : productStructure(nullptr), entry(nullptr) {}

VizInstanceHolder::VizInstanceHolder(VizBridgeZolQex::VizPSEntry* psEntry,
                                     VizBridgeZolQex::VizProductStructure* structure)
    : productStructure(structure), entry(psEntry), keepAlive(ShareOfStructures(StructureOf(psEntry), structure)) {}

VizInstanceHolder::VizInstanceHolder(VizBridgeZolQex::VizPSEntry* psEntry,
                                     VizBridgeZolQex::VizProductStructure* structure, StructureShare share)
    : productStructure(structure), entry(psEntry), keepAlive(std::move(share)) {}

// Out of line, so that the exported class exports them.
VizInstanceHolder::VizInstanceHolder(const VizInstanceHolder& other) = default;
VizInstanceHolder& VizInstanceHolder::operator=(const VizInstanceHolder& other) = default;
VizInstanceHolder::VizInstanceHolder(VizInstanceHolder&& other) noexcept = default;
VizInstanceHolder& VizInstanceHolder::operator=(VizInstanceHolder&& other) noexcept = default;

VizInstanceHolder::~VizInstanceHolder() {
  productStructure = nullptr;
  entry = nullptr;
}

std::wstring VizInstanceHolder::GetID() const {
  static const std::wstring separator = L"|ZOLSlash|";
  std::wstring id;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Names are neither escaped nor tested: an empty name still takes its place between separators.
    if (path.size() >= 2 && i != 0) id += separator;
    id += path[i];
  }
  return id;
}

}  // namespace Tarv::Qex
