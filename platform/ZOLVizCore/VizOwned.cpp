#include "ZOLVizCore/VizOwned.h"

namespace ZOLVizCore {

VizOwned::VizOwned() = default;
VizOwned::~VizOwned() = default;

const VizOwned* VizOwned::GetOwner() const { return m_owner; }

const VizOwned* VizOwned::GetTopOwner() const {
  // The chain is short (an edge of a face of a PMI of a container of a structure).
  const VizOwned* top = this;
  while (top->m_owner != nullptr) top = top->m_owner;
  return top;
}

void VizOwned::SetOwner(const VizOwned* owner) { m_owner = owner; }

}  // namespace ZOLVizCore
