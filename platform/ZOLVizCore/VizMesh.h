#pragma once
/// A mesh: faces and edges.
#include "ZOLVizCore/OwnedList.h"
#include "ZOLVizCore/VizEdge.h"
#include "ZOLVizCore/VizFace.h"

namespace ZOLVizCore {

/// A tessellated body: its faces and its edges.
class TARV_PLATFORM_API VizMesh : public VizElement {
 public:
  VizMesh();
  ~VizMesh() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  const std::vector<VizFace*>& GetFaces() const;
  const std::vector<VizEdge*>& GetEdges() const;
  VizFace* AddFace(std::unique_ptr<VizFace> face);
  VizEdge* AddEdge(std::unique_ptr<VizEdge> edge);

 private:
  OwnedList<VizFace> m_faces;
  OwnedList<VizEdge> m_edges;
};

}  // namespace ZOLVizCore
