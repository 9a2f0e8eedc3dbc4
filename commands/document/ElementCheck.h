#pragma once
/// The check that every command taking a `VizElement` runs before it uses the element: the
/// element must belong to the product structure of the current document.
#include "types/VizElementHolder.h"

namespace VizBridgeZolQex {
class VizProductStructure;
}

namespace Tarv::Qex {

/// Throws a plain exception "Input Element not in current document" when the holder's element
/// or container belongs to another product structure than `current` (null when the document
/// has none), such as one that a later load replaced. A holder with neither passes: each
/// command reports a missing element with its own message.
void RequireElementInDocument(const VizElementHolder& holder, const VizBridgeZolQex::VizProductStructure* current);

}  // namespace Tarv::Qex
