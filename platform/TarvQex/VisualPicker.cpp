/*
 * Finds the visible element nearest to the origin of a picking ray. PickNearest normalizes the
 * ray, walks the instance tree depth first while accumulating world transformations, and gives the
 * lists of each instance to TestList. TestList asks an InstanceTester for a distance per element
 * and keeps the smallest in the shared VisualHit. Faces are tested by exact intersection, edges
 * and points by closeness to the ray within the aperture. A miss is infinity throughout, so
 * results combine with std::min.
 */
#include "TarvQex/VisualPicker.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ZOLVizCore/Ray.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

namespace {

struct Vec {
  double x, y, z;
};
Vec operator-(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(const Vec& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(const Vec& a, const Vec& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

/// The ray with a unit direction, so that ray parameters are distances.
struct UnitRay {
  Vec origin;
  Vec dir;
  // The largest distance from the ray at which a point or an edge still counts as hit; triangles
  // ignore it.
  double aperture;
};

/// Tests geometry of one instance, placed by its world transformation, against the ray.
class InstanceTester {
 public:
  // Both arguments are kept by reference and must outlive the tester.
  InstanceTester(const UnitRay& ray, const ZOLVizCore::VizTransf& world) : m_ray(ray), m_world(world) {}

  /// Distance to the nearest hit of the element's geometry, or infinity.
  double Mesh(const ZOLVizCore::VizMesh& mesh) const {
    return std::min(Faces(mesh.GetFaces()), Edges(mesh.GetEdges()));
  }
  double Wire(const ZOLVizCore::VizWire& wire) const { return Edges(wire.GetEdges()); }
  double PointSet(const ZOLVizCore::VizPointSet& pointSet) const {
    double best = kNone;
    // Coordinates come in threes and an incomplete tail is ignored: 7 floats give the points at
    // offsets 0 and 3.
    for (const auto& group : pointSet.GetPointSets())
      for (std::size_t i = 0; i + 2 < group.size(); i += 3) best = std::min(best, Point(World(group, i)));
    return best;
  }
  double PMI(const ZOLVizCore::VizPMI& pmi) const { return std::min(Faces(pmi.GetFaces()), Edges(pmi.GetEdges())); }

 private:
  // Infinity is never less than another distance, so a miss can neither lower a minimum nor
  // replace a hit.
  static constexpr double kNone = std::numeric_limits<double>::infinity();

  // The caller must make sure that offset + 2 is in range.
  Vec World(const std::vector<float>& coordinates, std::size_t offset) const {
    const double local[3] = {coordinates[offset], coordinates[offset + 1], coordinates[offset + 2]};
    double world[3];
    m_world.TransformPoint(local, world);
    return {world[0], world[1], world[2]};
  }

  // An element counts as visible when GetHidden answers false, whatever the flag holds.
  static bool Hidden(const ZOLVizCore::VizElement& element) {
    bool hidden = false;
    return element.GetHidden(hidden) && hidden;
  }

  double Faces(const std::vector<ZOLVizCore::VizFace*>& faces) const {
    double best = kNone;
    for (const ZOLVizCore::VizFace* face : faces)
      if (face != nullptr && !Hidden(*face))
        for (const ZOLVizCore::VizPolygon* polygon : face->GetPolygons())
          if (polygon != nullptr) best = std::min(best, Polygon(*face, *polygon));
    return best;
  }

  double Polygon(const ZOLVizCore::VizFace& face, const ZOLVizCore::VizPolygon& polygon) const {
    const std::vector<int>& idx = polygon.GetIndices();
    double best = kNone;
    auto triangle = [&](int a, int b, int c) { best = std::min(best, Triangle(face.GetVertices(), a, b, c)); };
    // Five indices 0 to 4 give the strip triangles 012, 123, 234 and the fan triangles 012, 023,
    // 034. The alternating winding of a strip needs no correction, since both sides count. Other
    // polygon types are never hit.
    switch (polygon.GetPolygonType()) {
      case ZOLVizCore::TRIANGLE_LIST:
        for (std::size_t k = 0; k + 2 < idx.size(); k += 3) triangle(idx[k], idx[k + 1], idx[k + 2]);
        break;
      case ZOLVizCore::TRIANGLE_STRIP:
        for (std::size_t k = 0; k + 2 < idx.size(); ++k) triangle(idx[k], idx[k + 1], idx[k + 2]);
        break;
      case ZOLVizCore::TRIANGLE_FAN:
        for (std::size_t k = 1; k + 1 < idx.size(); ++k) triangle(idx[0], idx[k], idx[k + 1]);
        break;
      default:
        break;
    }
    return best;
  }

  bool Vertex(const std::vector<float>& vertices, int index, Vec& out) const {
    // The sign is tested before the cast, which would turn a negative index into a huge one. Index
    // 2 needs 9 floats, since 3 * 2 + 2 = 8 must be below the size.
    if (index < 0 || 3 * static_cast<std::size_t>(index) + 2 >= vertices.size()) return false;
    out = World(vertices, 3 * static_cast<std::size_t>(index));
    return true;
  }

  // Moeller-Trumbore; both sides of a triangle count.
  double Triangle(const std::vector<float>& vertices, int ia, int ib, int ic) const {
    Vec a{}, b{}, c{};
    if (!Vertex(vertices, ia, a) || !Vertex(vertices, ib, b) || !Vertex(vertices, ic, c)) return kNone;
    const Vec e1 = b - a;
    const Vec e2 = c - a;
    const Vec p = Cross(m_ray.dir, e2);
    const double det = Dot(e1, p);
    // A determinant near zero means that the ray runs parallel to the triangle's plane or that the
    // triangle has no area; dividing by it would be meaningless.
    if (std::fabs(det) < 1e-300) return kNone;
    const double inv = 1.0 / det;
    const Vec s = m_ray.origin - a;
    const double u = Dot(s, p) * inv;
    if (u < 0.0 || u > 1.0) return kNone;
    const Vec q = Cross(s, e1);
    const double v = Dot(m_ray.dir, q) * inv;
    if (v < 0.0 || u + v > 1.0) return kNone;
    // With the corners (0,0,0), (1,0,0), (0,1,0) and a ray from (0.25,0.25,5) along (0,0,-1), det
    // is 1, u and v are 0.25 and t is 5, the distance to the hit.
    const double t = Dot(e2, q) * inv;
    if (t < 0.0) return kNone;
    return t;
  }

  double Edges(const std::vector<ZOLVizCore::VizEdge*>& edges) const {
    double best = kNone;
    for (const ZOLVizCore::VizEdge* edge : edges)
      if (edge != nullptr && !Hidden(*edge)) best = std::min(best, Edge(*edge));
    return best;
  }

  double Edge(const ZOLVizCore::VizEdge& edge) const {
    const std::vector<float>& vertices = edge.GetVertices();
    // A copy, because a closing index may be appended. Without indices the vertices are joined in
    // stored order.
    std::vector<int> order = edge.GetIndices();
    if (order.empty())
      for (int i = 0; 3 * static_cast<std::size_t>(i) + 2 < vertices.size(); ++i) order.push_back(i);
    // The indices 0, 1, 2 become 0, 1, 2, 0 and so give three segments. Two points need no
    // closing, as that would only repeat their segment.
    if (order.size() > 2 && (edge.GetLineType() == 2 || edge.GetLineType() == 3))
      order.push_back(order.front());  // loops and filled outlines close
    double best = kNone;
    // A single vertex forms no segment in the loop below, so it is tested as a point.
    if (order.size() == 1) {
      Vec a{};
      if (Vertex(vertices, order[0], a)) best = Point(a);
    }
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
      Vec a{}, b{};
      if (Vertex(vertices, order[k], a) && Vertex(vertices, order[k + 1], b)) best = std::min(best, Segment(a, b));
    }
    return best;
  }

  double Point(const Vec& p) const {
    // The distance along the ray to the foot of the perpendicular from p. A point behind the
    // origin is refused even when the origin lies within the aperture of it.
    const double t = Dot(p - m_ray.origin, m_ray.dir);
    if (t < 0.0) return kNone;
    const Vec closest = m_ray.origin + m_ray.dir * t;
    const Vec d = p - closest;
    if (!Within(d)) return kNone;
    return t;
  }

  // Written so that a NaN distance is no hit.
  bool Within(const Vec& d) const { return std::sqrt(Dot(d, d)) <= m_ray.aperture; }

  // Closest approach of the ray and the segment a-b; a hit when within the aperture.
  double Segment(const Vec& a, const Vec& b) const {
    const Vec u = b - a;
    const double uu = Dot(u, u);
    // Ends that coincide would give a zero denominator below.
    if (uu == 0.0) return Point(a);
    const Vec w = m_ray.origin - a;
    const double du = Dot(m_ray.dir, u);
    const double dw = Dot(m_ray.dir, w);
    const double uw = Dot(u, w);
    const double denominator = uu - du * du;                             // |dir| = 1
    // The threshold scales with the squared length, so the test depends on the angle and not on
    // the size of the segment.
    if (denominator <= 1e-12 * uu) return std::min(Point(a), Point(b));  // parallel: the nearer end decides
    // For a ray from (0,0,0) along (1,0,0) and a segment from (5,-1,0) to (5,3,0), uu is 16, uw is
    // 4, du is 0 and dw is -5. That gives s = 0.25 and t = 5, so both meet at (5,0,0). Since t is
    // computed from the clamped s, it also fits when an end of the segment is nearest.
    double s = std::clamp((uw - dw * du) / denominator, 0.0, 1.0);
    double t = s * du - dw;
    if (t < 0.0) {
      // The closest approach lies behind the origin: take the segment point nearest to it.
      s = std::clamp(uw / uu, 0.0, 1.0);
      t = s * du - dw;
      if (t < 0.0) return kNone;
    }
    if (!Within((a + u * s) - (m_ray.origin + m_ray.dir * t))) return kNone;
    return t;
  }

  const UnitRay& m_ray;
  const ZOLVizCore::VizTransf& m_world;
};

bool Hidden(const ZOLVizCore::VizElement& element) {
  bool hidden = false;
  return element.GetHidden(hidden) && hidden;
}

// A number that is not finite would make the distance tests meaningless: a NaN aperture, say,
// holds everything ahead to be within it.
bool Finite(const ZOLVizCore::Ray& ray) {
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(ray.origin[i]) || !std::isfinite(ray.direction[i])) return false;
  return std::isfinite(ray.aperture);
}

template <class T, class Test>
void TestList(const std::vector<T*>& list, Test test, VizBridgeZolQex::VizPSEntry* entry, VisualHit& best) {
  for (T* element : list) {
    if (element == nullptr || Hidden(*element)) continue;
    const double distance = test(*element);
    // The strict comparison keeps the element tested first when distances are equal, so the order
    // of lists and instances decides ties.
    if (distance < best.distance) {
      best.distance = distance;
      best.element = element;
      best.entry = entry;
    }
  }
}

}  // namespace

VisualHit PickNearest(const VizBridgeZolQex::VizProductStructure& ps, const ZOLVizCore::Ray& ray) {
  VisualHit best;
  if (!Finite(ray)) return best;
  Vec dir{ray.direction[0], ray.direction[1], ray.direction[2]};
  const double length = std::sqrt(Dot(dir, dir));
  // A zero direction cannot be scaled to unit length.
  if (!(length > 0.0)) return best;
  // Because of the scaling, distances are in world units whatever the length of the given
  // direction: with (0,0,2), a hit 10 units away reports 10 and not 5. A negative aperture counts
  // by its size.
  const UnitRay unit{{ray.origin[0], ray.origin[1], ray.origin[2]}, dir * (1.0 / length), std::fabs(ray.aperture)};

  std::vector<std::pair<VizBridgeZolQex::VizPSEntry*, ZOLVizCore::VizTransf>> stack;
  const auto& roots = ps.GetChildren();
  // Pushed in reverse so that the first root is popped first, which keeps the visiting order, and
  // with it the choice among ties, that of the lists.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (*it != nullptr) stack.emplace_back(*it, (*it)->GetTransformation());
  while (!stack.empty()) {
    VizBridgeZolQex::VizPSEntry* entry = stack.back().first;
    // Copied, since pop_back destroys the stack's element and the tester refers to this
    // transformation.
    const ZOLVizCore::VizTransf world = stack.back().second;
    stack.pop_back();
    // Children are pushed only at the end of the loop body, so skipping an entry here leaves out
    // its whole subtree.
    if (entry->IsSuppressed() || entry->IsHidden()) continue;
    const InstanceTester tester(unit, world);
    auto mesh = [&tester](const ZOLVizCore::VizMesh& m) { return tester.Mesh(m); };
    auto wire = [&tester](const ZOLVizCore::VizWire& w) { return tester.Wire(w); };
    auto points = [&tester](const ZOLVizCore::VizPointSet& p) { return tester.PointSet(p); };
    auto pmi = [&tester](const ZOLVizCore::VizPMI& p) { return tester.PMI(p); };
    if (const ZOLVizCore::VizContainer* viz = entry->GetVizContainer()) {
      TestList(viz->GetMeshes(), mesh, entry, best);
      TestList(viz->GetDWMeshes(), mesh, entry, best);
      TestList(viz->GetWires(), wire, entry, best);
      TestList(viz->GetDWWires(), wire, entry, best);
      TestList(viz->GetPointSets(), points, entry, best);
      TestList(viz->GetDWPointSets(), points, entry, best);
    }
    // Captures and views of the container are not tested and so cannot be picked.
    if (const ZOLVizCore::VizPMIContainer* pmis = entry->GetVizPMIContainer()) {
      TestList(pmis->GetVizPMIs(), pmi, entry, best);
      TestList(pmis->GetVizMRBDWMeshes(), mesh, entry, best);
      TestList(pmis->GetVizMRBDWWires(), wire, entry, best);
    }
    const auto& children = entry->GetChildren();
    // A child's own transformation applies first and its parent's world transformation after it.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (*it != nullptr) stack.emplace_back(*it, (*it)->GetTransformation().Then(world));
  }
  return best;
}

}  // namespace Tarv::Qex
