#pragma once
// Internal: what the QEX content shows in the 3D view (QEXContent's answers to the session's 3D
// renderer for the ids that nobody registered with it).
#include <string>
#include <vector>

#include "ZOLVizCore/EntityId.h"
#include "ZOLVizCore/RenderId.h"

namespace ZOLVizCore {
class VizPMI;
class VizPMICollection;
class VizPMIContainer;
}  // namespace ZOLVizCore
namespace VizBridgeZolQex {
class VizProductStructure;
}

namespace Tarv::Qex {

/// The shown elements are those of the product structure's container lists: the six
/// geometry lists of the visualization containers, then the PMI, captures, views and MRB DW
/// meshes and wires of the PMI containers, containers in ascending key order. Elements inside
/// them (faces, edges, texts) and instances are not looked at.

/// The member PMI of a view or a capture: the PMI of its container whose mechanical ID it
/// lists, in the container's order, nulls left out. The members are gathered once, so that the
/// cost follows the number of PMI plus the number of members.
std::vector<ZOLVizCore::VizPMI*> MemberPMIs(const ZOLVizCore::VizPMIContainer& container,
                                            const ZOLVizCore::VizPMICollection& collection);

/// The render id of the first shown element that carries the entity id and a render id.
bool FindRenderIdOfEntity(const VizBridgeZolQex::VizProductStructure& ps, const ZOLVizCore::EntityId& entity,
                          ZOLVizCore::RenderId& renderId);

/// For the render id of a view or a capture: that id, then the render ids of its member PMI (the
/// PMI of its own container whose mechanical ID it lists, in the container's order) that have
/// one. False for the render id of any other element, and for one that nothing shows.
bool FindRelatedRenderIds(const VizBridgeZolQex::VizProductStructure& ps, const ZOLVizCore::RenderId& renderId,
                          std::vector<ZOLVizCore::RenderId>& related);

/// For the render id of a PMI: its kind and its mechanical ID, "Dimension DIM-1" ("PMI DIM-1"
/// when it has no kind). False for the render id of any other element.
bool FindTooltip(const VizBridgeZolQex::VizProductStructure& ps, const ZOLVizCore::RenderId& renderId,
                 std::wstring& tooltip);

}  // namespace Tarv::Qex
