#pragma once
/// A polygon of a face: indices into the face's vertices.
#include <vector>

#include "ZOLVizCore/TriangleType.h"
#include "ZOLVizCore/VizElement.h"

namespace ZOLVizCore {

/// Vertex indices of a face and how they form triangles.
class TARV_PLATFORM_API VizPolygon : public VizElement {
 public:
  VizPolygon();
  VizPolygon(TriangleType type, std::vector<int> indices);
  ~VizPolygon() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  const std::vector<int>& GetIndices() const;
  void SetIndices(std::vector<int> indices);
  TriangleType GetPolygonType() const;
  void SetPolygonType(TriangleType type);

 private:
  TriangleType m_type = TRIANGLE_NONE;
  std::vector<int> m_indices;
};

}  // namespace ZOLVizCore
