#pragma once
/// The check that the commands taking a `VizElement` run before they read the element: it
/// must be an element of the current product structure. An element holder carries no product
/// structure of its own, so the element is looked for, by address only, among the entries and
/// the container lists of the current one; the element itself is never read for the test.
#include "types/VizElementHolder.h"

namespace VizBridgeZolQex {
class VizProductStructure;
}

namespace ZOLVizCore {
class VizElement;
}

namespace Tarv::Qex {

/// Throws a plain exception "Input Element not in current document" when the holder's element
/// is not one of `current`'s entries, meshes, wires, point sets (their DW lists included),
/// PMI, captures, views or MRB DW meshes and wires; also when there is no current product
/// structure. A holder without element passes: each command reports that in its own words.
void RequireElementInDocument(const VizElementHolder& holder, const VizBridgeZolQex::VizProductStructure* current);

}  // namespace Tarv::Qex
