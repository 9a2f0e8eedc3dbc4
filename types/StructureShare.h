#pragma once
/// How a holder keeps alive the product structure that its pointers lead into.
#include <memory>

namespace ZOLVizCore {
class VizOwned;
}
namespace VizBridgeZolQex {
class VizProductStructure;
}

namespace Tarv::Qex {

/// The product structure at the top of `object`'s owners, or null (no object, or one that no
/// product structure holds).
const VizBridgeZolQex::VizProductStructure* StructureOf(const ZOLVizCore::VizOwned* object);

/// A share of the product structures of both objects (either may be null, both may be the
/// same). Empty when neither belongs to a product structure that is held by shared pointers.
std::shared_ptr<const void> ShareStructuresOf(const ZOLVizCore::VizOwned* first, const ZOLVizCore::VizOwned* second);

}  // namespace Tarv::Qex
