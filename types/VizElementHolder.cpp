#include "types/VizElementHolder.h"

#include <utility>

#include "ZOLVizCore/AVizContainer.h"
#include "ZOLVizCore/VizElement.h"
#include "types/StructureShare.h"

namespace Tarv::Qex {

VizElementHolder::VizElementHolder() : container(nullptr), element(nullptr) {}

VizElementHolder::VizElementHolder(ZOLVizCore::VizElement* vizElement, ZOLVizCore::AVizContainer* vizContainer)
    : container(vizContainer),
      element(vizElement),
      keepAlive(ShareOfStructures(StructureOf(vizElement), StructureOf(vizContainer))) {}

VizElementHolder::VizElementHolder(ZOLVizCore::VizElement* vizElement, ZOLVizCore::AVizContainer* vizContainer,
                                   StructureShare share)
    : container(vizContainer), element(vizElement), keepAlive(std::move(share)) {}

// Out of line, so that the exported class exports them.
VizElementHolder::VizElementHolder(const VizElementHolder& other) = default;
VizElementHolder& VizElementHolder::operator=(const VizElementHolder& other) = default;
VizElementHolder::VizElementHolder(VizElementHolder&& other) noexcept = default;
VizElementHolder& VizElementHolder::operator=(VizElementHolder&& other) noexcept = default;

VizElementHolder::~VizElementHolder() {
  container = nullptr;
  element = nullptr;
}

const VizBridgeZolQex::VizProductStructure* VizElementHolder::GetProductStructure() const {
  return element ? StructureOf(element) : StructureOf(container);
}

}  // namespace Tarv::Qex
