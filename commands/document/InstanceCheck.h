#pragma once
/// The instance check that every command taking a `VizInstance` runs before it reads the
/// instance: the holder must come from the current product structure and name an entry.
#include "types/VizInstanceHolder.h"

namespace VizBridgeZolQex {
class VizProductStructure;
class VizPSEntry;
}  // namespace VizBridgeZolQex

namespace Tarv::Qex {

/// Throws a plain exception "Input Instance not in current document" when the holder was not
/// produced by `current` (a default holder included).
void RequireInstanceInDocument(const VizInstanceHolder& holder, const VizBridgeZolQex::VizProductStructure& current);
/// The same for a current product structure that may be missing: then no holder passes.
void RequireInstanceInDocument(const VizInstanceHolder& holder, const VizBridgeZolQex::VizProductStructure* current);

/// The whole check: the document test above, then a plain exception "No Input Instance" when
/// the holder has no entry. Returns the holder's entry.
VizBridgeZolQex::VizPSEntry& RequireInstance(const VizInstanceHolder& holder,
                                             const VizBridgeZolQex::VizProductStructure& current);

}  // namespace Tarv::Qex
