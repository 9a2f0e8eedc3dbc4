/*
 * Holds a face's vertex and normal arrays and the polygons over them. The arrays are replaced
 * independently, with no check that their lengths match.
 */
#include "ZOLVizCore/VizFace.h"

namespace ZOLVizCore {

VizFace::VizFace() = default;
VizFace::~VizFace() = default;
std::string VizFace::TypeID() { return "Face"; }
std::string VizFace::GetTypeID() const { return TypeID(); }

const std::vector<float>& VizFace::GetVertices() const { return m_vertices; }
void VizFace::SetVertices(std::vector<float> vertices) { m_vertices = std::move(vertices); }
const std::vector<float>& VizFace::GetNormals() const { return m_normals; }
void VizFace::SetNormals(std::vector<float> normals) { m_normals = std::move(normals); }
const std::vector<VizPolygon*>& VizFace::GetPolygons() const { return m_polygons.Items(); }
// The polygon's owner becomes this face, which links it to the chain GetTopOwner follows.
VizPolygon* VizFace::AddPolygon(std::unique_ptr<VizPolygon> polygon) {
  return m_polygons.Add(*this, std::move(polygon));
}

}  // namespace ZOLVizCore
