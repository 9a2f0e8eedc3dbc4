#pragma once
/// The check that the commands taking a `VizElement` run before they read the element: it
/// must be an element of the current product structure. A holder keeps a share of the
/// structure its element belongs to, so the element is always valid to ask: the test follows
/// the element's owners up to its product structure and compares that with the current one.
#include "types/VizElementHolder.h"

namespace VizBridgeZolQex {
class VizProductStructure;
}

namespace Tarv::Qex {

/// Throws a plain exception "Input Element not in current document" when the holder's element
/// does not belong to `current` (null when the document has none), such as an element of a
/// structure that a later load replaced or of a closed session. A holder without element
/// passes: each command reports that in its own words.
void RequireElementInDocument(const VizElementHolder& holder, const VizBridgeZolQex::VizProductStructure* current);

}  // namespace Tarv::Qex
