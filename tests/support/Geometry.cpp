#include "support/Geometry.h"

namespace support {

namespace {

std::vector<float> Flat(const std::vector<Point3>& points) {
  std::vector<float> flat;
  for (const Point3& p : points)
    for (double v : p) flat.push_back(static_cast<float>(v));
  return flat;
}

std::unique_ptr<ZOLVizCore::VizFace> Face(const std::vector<Point3>& vertices, std::vector<int> indices) {
  auto face = std::make_unique<ZOLVizCore::VizFace>();
  face->SetVertices(Flat(vertices));
  face->AddPolygon(std::make_unique<ZOLVizCore::VizPolygon>(ZOLVizCore::TRIANGLE_LIST, std::move(indices)));
  return face;
}

}  // namespace

std::unique_ptr<ZOLVizCore::VizMesh> TriangleMesh(const Point3& a, const Point3& b, const Point3& c, std::uint64_t id) {
  auto mesh = std::make_unique<ZOLVizCore::VizMesh>();
  mesh->SetID(id);
  mesh->AddFace(Face({a, b, c}, {0, 1, 2}));
  return mesh;
}

std::unique_ptr<ZOLVizCore::VizMesh> SquareMesh(double x0, double y0, double x1, double y1, double z,
                                                std::uint64_t id) {
  auto mesh = std::make_unique<ZOLVizCore::VizMesh>();
  mesh->SetID(id);
  mesh->AddFace(Face({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}, {0, 1, 2, 0, 2, 3}));
  return mesh;
}

std::unique_ptr<ZOLVizCore::VizWire> LineWire(const Point3& a, const Point3& b, std::uint64_t id) {
  auto wire = std::make_unique<ZOLVizCore::VizWire>();
  wire->SetID(id);
  auto edge = std::make_unique<ZOLVizCore::VizEdge>();
  edge->SetVertices(Flat({a, b}));
  edge->SetIndices({0, 1});
  wire->AddEdge(std::move(edge));
  return wire;
}

std::unique_ptr<ZOLVizCore::VizPointSet> Points(const std::vector<Point3>& points, std::uint64_t id) {
  auto set = std::make_unique<ZOLVizCore::VizPointSet>();
  set->SetID(id);
  set->AddPointSet(Flat(points));
  return set;
}

std::unique_ptr<ZOLVizCore::VizPMI> TrianglePMI(const std::wstring& mechanicalId, const Point3& a, const Point3& b,
                                                const Point3& c, std::uint64_t id) {
  auto pmi = std::make_unique<ZOLVizCore::VizPMI>();
  pmi->SetID(id);
  pmi->SetMechanicalID(mechanicalId);
  pmi->AddFace(Face({a, b, c}, {0, 1, 2}));
  return pmi;
}

}  // namespace support
