/*
 * Guards the instance commands: a holder must belong to the current product structure before its
 * entry is handed out. The reference overload forwards to the pointer overload, so the comparison
 * and its message exist once.
 */
#include "commands/document/InstanceCheck.h"

#include "framework/MessageException.h"

namespace Tarv::Qex {

void RequireInstanceInDocument(const VizInstanceHolder& holder, const VizBridgeZolQex::VizProductStructure& current) {
  RequireInstanceInDocument(holder, &current);
}

void RequireInstanceInDocument(const VizInstanceHolder& holder, const VizBridgeZolQex::VizProductStructure* current) {
  // Structures are compared by address, not content. The null test comes first because a holder
  // with a null structure would otherwise equal a missing current one.
  if (!current || holder.productStructure != current) throw MessageException("Input Instance not in current document");
}

VizBridgeZolQex::VizPSEntry& RequireInstance(const VizInstanceHolder& holder,
                                             const VizBridgeZolQex::VizProductStructure& current) {
  RequireInstanceInDocument(holder, current);
  // Tested second, so a holder from another document is reported as such even when it also lacks
  // an entry.
  if (!holder.entry) throw MessageException("No Input Instance");
  return *holder.entry;
}

}  // namespace Tarv::Qex
