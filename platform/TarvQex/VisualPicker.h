#pragma once
// Internal: the geometric pick behind QEXContent::PickVisual.
#include <limits>

namespace ZOLVizCore {
class VizElement;
struct Ray;
}  // namespace ZOLVizCore
namespace VizBridgeZolQex {
class VizProductStructure;
class VizPSEntry;
}  // namespace VizBridgeZolQex

namespace Tarv::Qex {

/// The nearest hit: the element, its instance and the distance along the ray.
struct VisualHit {
  ZOLVizCore::VizElement* element = nullptr;
  VizBridgeZolQex::VizPSEntry* entry = nullptr;
  double distance = std::numeric_limits<double>::infinity();
};

/// Walks the instances iteratively and tests the ray against their geometry in world coordinates.
VisualHit PickNearest(const VizBridgeZolQex::VizProductStructure& ps, const ZOLVizCore::Ray& ray);

}  // namespace Tarv::Qex
