#include "ZOLVizQex/VizModelerServices.h"

#include "ZOLVizQex/VizPartContainer.h"

namespace VizBridgeZolQex {

VizModelerServices::VizModelerServices(const std::string& modelerName) : m_modelerName(modelerName) {}
VizModelerServices::~VizModelerServices() = default;

bool VizModelerServices::GetPartBREPStatistics(const VizPartContainer* part, int* bodies, int* faces, int* edges,
                                               int* vertices) const
{
    if (part == nullptr || bodies == nullptr || faces == nullptr || edges == nullptr || vertices == nullptr
        || !part->HasBRep())
        return false;
    const BRepCounts& counts = part->GetBRepCounts();
    *bodies += counts.bodies;
    *faces += counts.faces;
    *edges += counts.edges;
    *vertices += counts.vertices;
    return true;
}

std::string VizModelerServices::GetModelerName() const { return m_modelerName; }

} // namespace VizBridgeZolQex
