#pragma once
/// One graphical element of a reference's visualization data, as a script value carries it.
#include <memory>

#include "framework/Export.h"
#include "types/StructureShare.h"

namespace ZOLVizCore {
class AVizContainer;
class VizElement;
}  // namespace ZOLVizCore
namespace VizBridgeZolQex {
class VizProductStructure;
}

namespace Tarv::Qex {

/// The container that the producing command attached (its reference ID is the element's
/// "refid") and the element itself; either may be null. The holder does not own them, but it
/// keeps a share of the product structure they belong to, so that they stay valid for as long
/// as the holder (or a copy of it, such as a script value) lives.
struct QEX_EXPORT VizElementHolder {
  ZOLVizCore::AVizContainer* container;
  ZOLVizCore::VizElement* element;
  /// Set by the two-pointer constructor and copied with the holder; pointers assigned by hand
  /// gain no share.
  StructureShare keepAlive;

  /// Both pointers null.
  VizElementHolder();
  /// The element first, then the container (the reverse of the field order).
  VizElementHolder(ZOLVizCore::VizElement* vizElement, ZOLVizCore::AVizContainer* vizContainer);
  /// The same with the share of their structure that the caller took once for many holders.
  VizElementHolder(ZOLVizCore::VizElement* vizElement, ZOLVizCore::AVizContainer* vizContainer, StructureShare share);
  VizElementHolder(const VizElementHolder& other);
  VizElementHolder& operator=(const VizElementHolder& other);
  /// Takes the share over; `other` keeps its pointers.
  VizElementHolder(VizElementHolder&& other) noexcept;
  VizElementHolder& operator=(VizElementHolder&& other) noexcept;
  /// Forgets both pointers and drops the share.
  ~VizElementHolder();

  /// The product structure that the element belongs to (else the container), or null.
  const VizBridgeZolQex::VizProductStructure* GetProductStructure() const;
};

}  // namespace Tarv::Qex
