/*
 * Groups the faces and edges of a mesh in two owning lists. Adding an item makes the mesh its
 * owner and returns the raw pointer, which stays valid while the mesh lives.
 */
#include "ZOLVizCore/VizMesh.h"

namespace ZOLVizCore {

VizMesh::VizMesh() = default;
VizMesh::~VizMesh() = default;
std::string VizMesh::TypeID() { return "Mesh"; }
std::string VizMesh::GetTypeID() const { return TypeID(); }

const std::vector<VizFace*>& VizMesh::GetFaces() const { return m_faces.Items(); }
const std::vector<VizEdge*>& VizMesh::GetEdges() const { return m_edges.Items(); }
VizFace* VizMesh::AddFace(std::unique_ptr<VizFace> face) { return m_faces.Add(*this, std::move(face)); }
VizEdge* VizMesh::AddEdge(std::unique_ptr<VizEdge> edge) { return m_edges.Add(*this, std::move(edge)); }

}  // namespace ZOLVizCore
