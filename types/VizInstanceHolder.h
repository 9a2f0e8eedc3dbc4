#pragma once
/// One instance of the loaded product structure with its instance path, as a script value
/// carries it.
#include <memory>
#include <string>
#include <vector>

#include "framework/Export.h"
#include "types/StructureShare.h"

namespace VizBridgeZolQex {
class VizProductStructure;
class VizPSEntry;
}  // namespace VizBridgeZolQex

namespace Tarv::Qex {

/// The product structure that produced the holder and the instance, plus the instance names
/// from the top level down to the entry, the entry's own name last. The path is empty when the
/// holder was not produced by a walk or a pick. The holder does not own the two objects, but it
/// keeps a share of the product structure, so that they stay valid for as long as the holder
/// (or a copy of it, such as a script value) lives.
struct QEX_EXPORT VizInstanceHolder {
  VizBridgeZolQex::VizProductStructure* productStructure;
  VizBridgeZolQex::VizPSEntry* entry;
  std::vector<std::wstring> path;
  /// Set by the two-pointer constructor and copied with the holder; pointers assigned by hand
  /// gain no share.
  StructureShare keepAlive;

  /// Both pointers null, empty path.
  VizInstanceHolder();
  /// The entry first, then the product structure (the reverse of the field order); empty path.
  VizInstanceHolder(VizBridgeZolQex::VizPSEntry* psEntry, VizBridgeZolQex::VizProductStructure* structure);
  /// The same with the share of the structure that the caller took once for many holders.
  VizInstanceHolder(VizBridgeZolQex::VizPSEntry* psEntry, VizBridgeZolQex::VizProductStructure* structure,
                    StructureShare share);
  VizInstanceHolder(const VizInstanceHolder& other);
  VizInstanceHolder& operator=(const VizInstanceHolder& other);
  /// Takes the path and the share over; `other` keeps its pointers.
  VizInstanceHolder(VizInstanceHolder&& other) noexcept;
  VizInstanceHolder& operator=(VizInstanceHolder&& other) noexcept;
  /// Forgets both pointers and drops the share.
  ~VizInstanceHolder();

  /// The instance ID: the path names joined by "|ZOLSlash|", empty for an empty path.
  std::wstring GetID() const;
};

}  // namespace Tarv::Qex
