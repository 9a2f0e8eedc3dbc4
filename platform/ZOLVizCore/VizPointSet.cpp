/*
 * Collects groups of point coordinates, one float vector per added group, in order of addition. An
 * empty vector still counts as a group.
 */
#include "ZOLVizCore/VizPointSet.h"

namespace ZOLVizCore {

VizPointSet::VizPointSet() = default;
VizPointSet::~VizPointSet() = default;
std::string VizPointSet::TypeID() { return "PointSet"; }
std::string VizPointSet::GetTypeID() const { return TypeID(); }

const std::vector<std::vector<float>>& VizPointSet::GetPointSets() const { return m_pointSets; }
void VizPointSet::AddPointSet(std::vector<float> points) { m_pointSets.push_back(std::move(points)); }

}  // namespace ZOLVizCore
