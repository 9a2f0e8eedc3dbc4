#pragma once
/// A tessellated edge: a line through vertices.
#include <vector>

#include "ZOLVizCore/VizElement.h"

namespace ZOLVizCore {

/// Vertices as a flat list of floats (x, y, z per vertex), the indices of the line through them
/// (all vertices in order when there are none) and the line type: 1 polyline, 2 loop, 3 filled.
class TARV_PLATFORM_API VizEdge : public VizElement {
 public:
  VizEdge();
  ~VizEdge() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  const std::vector<int>& GetIndices() const;
  void SetIndices(std::vector<int> indices);
  const std::vector<float>& GetVertices() const;
  void SetVertices(std::vector<float> vertices);
  int GetLineType() const;
  void SetLineType(int lineType);

 private:
  std::vector<int> m_indices;
  std::vector<float> m_vertices;
  int m_lineType = 1;
};

}  // namespace ZOLVizCore
