/*
 * Adds a part's stored B-rep counts to counters of the caller, so that calls for several parts
 * build up a total.
 */
#include "ZOLVizQex/VizModelerServices.h"

#include <limits>

#include "ZOLVizQex/VizPartContainer.h"

namespace VizBridgeZolQex {

VizModelerServices::VizModelerServices(const std::string& modelerName) : m_modelerName(modelerName) {}
VizModelerServices::~VizModelerServices() = default;

bool VizModelerServices::GetPartBREPStatistics(const VizPartContainer* part, int* bodies, int* faces, int* edges,
                                               int* vertices) const {
  if (part == nullptr || bodies == nullptr || faces == nullptr || edges == nullptr || vertices == nullptr ||
      !part->HasBRep())
    return false;
  const BRepCounts& counts = part->GetBRepCounts();
  int* const counters[4] = {bodies, faces, edges, vertices};
  const int added[4] = {counts.bodies, counts.faces, counts.edges, counts.vertices};
  // Sums are formed in a wider type and all checked before any counter is written. With faces at
  // 2147483640 and 10 to add, 2147483650 exceeds the int range, and bodies, though already summed,
  // stays unchanged.
  long long sums[4];
  for (int i = 0; i < 4; ++i) {
    sums[i] = static_cast<long long>(*counters[i]) + added[i];
    if (sums[i] < std::numeric_limits<int>::min() || sums[i] > std::numeric_limits<int>::max()) return false;
  }
  for (int i = 0; i < 4; ++i) *counters[i] = static_cast<int>(sums[i]);
  return true;
}

std::string VizModelerServices::GetModelerName() const { return m_modelerName; }

}  // namespace VizBridgeZolQex
