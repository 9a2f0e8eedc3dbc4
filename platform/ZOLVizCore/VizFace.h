#pragma once
/// A tessellated face: vertices, normals and polygons.
#include <vector>

#include "ZOLVizCore/OwnedList.h"
#include "ZOLVizCore/VizElement.h"
#include "ZOLVizCore/VizPolygon.h"

namespace ZOLVizCore {

/// Vertices and normals as flat lists of floats (x, y, z per vertex) and the polygons over them.
class TARV_PLATFORM_API VizFace : public VizElement {
 public:
  VizFace();
  ~VizFace() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  const std::vector<float>& GetVertices() const;
  void SetVertices(std::vector<float> vertices);
  const std::vector<float>& GetNormals() const;
  void SetNormals(std::vector<float> normals);
  const std::vector<VizPolygon*>& GetPolygons() const;
  VizPolygon* AddPolygon(std::unique_ptr<VizPolygon> polygon);

 private:
  std::vector<float> m_vertices;
  std::vector<float> m_normals;
  OwnedList<VizPolygon> m_polygons;
};

}  // namespace ZOLVizCore
