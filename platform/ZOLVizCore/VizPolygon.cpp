/*
 * Stores a face's vertex indices together with the mode that says how they form triangles;
 * SetIndices replaces the whole list, and both values are kept as given, so matching them to the
 * face is the caller's part.
 */
#include "ZOLVizCore/VizPolygon.h"

namespace ZOLVizCore {

VizPolygon::VizPolygon() = default;
VizPolygon::VizPolygon(TriangleType type, std::vector<int> indices) : m_type(type), m_indices(std::move(indices)) {}
VizPolygon::~VizPolygon() = default;
std::string VizPolygon::TypeID() { return "Polygon"; }
std::string VizPolygon::GetTypeID() const { return TypeID(); }

const std::vector<int>& VizPolygon::GetIndices() const { return m_indices; }
void VizPolygon::SetIndices(std::vector<int> indices) { m_indices = std::move(indices); }
TriangleType VizPolygon::GetPolygonType() const { return m_type; }
void VizPolygon::SetPolygonType(TriangleType type) { m_type = type; }

}  // namespace ZOLVizCore
