#pragma once
/// How a holder keeps alive the product structure that its pointers lead into: where the
/// platform offers it (its structure-lifetime capability), a holder carries a share of the
/// structure; elsewhere holders are the plain pointers that the framework's values describe,
/// and a share is always empty. This is the one place of the module that asks the platform.
#include <memory>

namespace ZOLVizCore {
class AVizContainer;
class VizElement;
}  // namespace ZOLVizCore
namespace VizBridgeZolQex {
class VizProductStructure;
}

namespace Tarv::Qex {

/// What keeps a product structure alive; empty where nothing does.
using StructureShare = std::shared_ptr<const void>;

/// Whether this build's platform lets values keep their product structure alive.
bool KeepsStructuresAlive();

/// A share of `structure`, taken once for all the holders that a command makes into it.
StructureShare ShareOfStructure(const VizBridgeZolQex::VizProductStructure* structure);

/// The product structure that holds `element` (an entry included), or null: none given, one that
/// no structure holds, or a platform that cannot tell.
const VizBridgeZolQex::VizProductStructure* StructureOf(const ZOLVizCore::VizElement* element);
/// The same for a container.
const VizBridgeZolQex::VizProductStructure* StructureOf(const ZOLVizCore::AVizContainer* container);

/// One share of both structures (either may be null, both may be the same): a holder put
/// together by hand may point into two.
StructureShare ShareOfStructures(const VizBridgeZolQex::VizProductStructure* first,
                                 const VizBridgeZolQex::VizProductStructure* second);

}  // namespace Tarv::Qex
