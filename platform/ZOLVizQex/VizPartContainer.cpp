/*
 * Stores the B-rep counts of a part with a flag that says whether there are any.
 */
#include "ZOLVizQex/VizPartContainer.h"

namespace VizBridgeZolQex {

VizPartContainer::VizPartContainer(int refId) : AVizContainer(refId) {}
VizPartContainer::~VizPartContainer() = default;
std::string VizPartContainer::TypeID() { return "VizPartContainer"; }
std::string VizPartContainer::GetTypeID() const { return TypeID(); }

bool VizPartContainer::HasBRep() const { return m_hasBRep; }
const BRepCounts& VizPartContainer::GetBRepCounts() const { return m_counts; }
// Counts that are all zero still mark the part as having a B-rep, so the flag, not the numbers,
// must be asked.
void VizPartContainer::SetBRepCounts(const BRepCounts& counts) {
  m_counts = counts;
  m_hasBRep = true;
}
void VizPartContainer::ClearBRep() {
  m_counts = BRepCounts();
  m_hasBRep = false;
}

}  // namespace VizBridgeZolQex
