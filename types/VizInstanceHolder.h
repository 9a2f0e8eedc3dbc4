#pragma once
/// One instance of the loaded product structure with its instance path, as a script value
/// carries it.
#include <string>
#include <vector>

#include "framework/Export.h"

namespace VizBridgeZolQex {
class VizProductStructure;
class VizPSEntry;
}  // namespace VizBridgeZolQex

namespace Tarv::Qex {

/// A non-owning pair (the product structure that produced the holder, the instance) plus the
/// instance names from the top level down to the entry, the entry's own name last. The path
/// is empty when the holder was not produced by a walk or a pick.
struct QEX_EXPORT VizInstanceHolder {
  VizBridgeZolQex::VizProductStructure* productStructure;
  VizBridgeZolQex::VizPSEntry* entry;
  std::vector<std::wstring> path;

  /// Both pointers null, empty path.
  VizInstanceHolder();
  /// The entry first, then the product structure (the reverse of the field order); empty path.
  VizInstanceHolder(VizBridgeZolQex::VizPSEntry* psEntry, VizBridgeZolQex::VizProductStructure* structure);
  VizInstanceHolder(const VizInstanceHolder& other);
  VizInstanceHolder& operator=(const VizInstanceHolder& other);
  /// Forgets both pointers; frees nothing, the product structure owns the objects.
  ~VizInstanceHolder();

  /// The instance ID: the path names joined by "|ZOLSlash|", empty for an empty path.
  std::wstring GetID() const;
};

}  // namespace Tarv::Qex
