/*
 * Holds the vertices, indices and line type of one edge. The setters replace whole arrays without
 * checking indices against vertices, so callers must keep the two consistent.
 */
#include "ZOLVizCore/VizEdge.h"

namespace ZOLVizCore {

VizEdge::VizEdge() = default;
VizEdge::~VizEdge() = default;
std::string VizEdge::TypeID() { return "Edge"; }
std::string VizEdge::GetTypeID() const { return TypeID(); }

const std::vector<int>& VizEdge::GetIndices() const { return m_indices; }
// Taken by value and moved, so a caller's temporary is not copied.
void VizEdge::SetIndices(std::vector<int> indices) { m_indices = std::move(indices); }
const std::vector<float>& VizEdge::GetVertices() const { return m_vertices; }
void VizEdge::SetVertices(std::vector<float> vertices) { m_vertices = std::move(vertices); }
int VizEdge::GetLineType() const { return m_lineType; }
void VizEdge::SetLineType(int lineType) { m_lineType = lineType; }

}  // namespace ZOLVizCore
