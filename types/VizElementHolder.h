#pragma once
/// One graphical element of a reference's visualization data, as a script value carries it.
#include "framework/Export.h"

namespace ZOLVizCore {
class AVizContainer;
class VizElement;
}  // namespace ZOLVizCore

namespace Tarv::Qex {

/// A non-owning pair: the container that the producing command attached (its reference ID is
/// the element's "refid") and the element itself. Either may be null.
struct QEX_EXPORT VizElementHolder {
  ZOLVizCore::AVizContainer* container;
  ZOLVizCore::VizElement* element;

  /// Both pointers null.
  VizElementHolder();
  /// The element first, then the container (the reverse of the field order).
  VizElementHolder(ZOLVizCore::VizElement* vizElement, ZOLVizCore::AVizContainer* vizContainer);
  VizElementHolder(const VizElementHolder&) = default;
  VizElementHolder& operator=(const VizElementHolder&) = default;
  /// Forgets both pointers; frees nothing, the product structure owns the objects.
  ~VizElementHolder();
};

}  // namespace Tarv::Qex
