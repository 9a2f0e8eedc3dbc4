#pragma once
/// Small pieces of visualization data for tests: meshes, wires, point sets and PMI.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ZOLVizCore/VizMesh.h"
#include "ZOLVizCore/VizPMI.h"
#include "ZOLVizCore/VizPointSet.h"
#include "ZOLVizCore/VizWire.h"

namespace support {

using Point3 = std::array<double, 3>;

/// A mesh of one face holding one triangle (a, b, c), listed as a triangle list.
std::unique_ptr<ZOLVizCore::VizMesh> TriangleMesh(const Point3& a, const Point3& b, const Point3& c,
                                                  std::uint64_t id = 0);
/// A mesh of one square face in the plane z = `z`, from (x0, y0) to (x1, y1), as two triangles.
std::unique_ptr<ZOLVizCore::VizMesh> SquareMesh(double x0, double y0, double x1, double y1, double z,
                                                std::uint64_t id = 0);
/// A wire of one straight edge from a to b.
std::unique_ptr<ZOLVizCore::VizWire> LineWire(const Point3& a, const Point3& b, std::uint64_t id = 0);
/// A point set of one group holding the points.
std::unique_ptr<ZOLVizCore::VizPointSet> Points(const std::vector<Point3>& points, std::uint64_t id = 0);
/// A PMI with the mechanical ID and one triangle face (a, b, c).
std::unique_ptr<ZOLVizCore::VizPMI> TrianglePMI(const std::wstring& mechanicalId, const Point3& a, const Point3& b,
                                                const Point3& c, std::uint64_t id = 0);

}  // namespace support
