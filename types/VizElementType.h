#pragma once
/// The script value type "VizElement": one graphical element of a reference's visualization
/// data, with its read-only properties "refid" and "id" and its dump.
#include <memory>

#include "framework/Export.h"
#include "types/StrongStandardType.h"
#include "types/VizElementHolder.h"
#include "types/detail/ValueType.h"

namespace Tarv::Qex {

class QEX_EXPORT VizElementType
    : public detail::ValueType<VizElementType, ZOLCommandsNamespace::StrongStandardType<VizElementHolder>> {
 public:
  ~VizElementType() override;

 protected:
  /// The element's items, the container's items, the items of the element's kind and, for a
  /// product-structure entry, the instance items.
  DumpData GetDumpDataImpl(const VizElementHolder& holder) const override;

 private:
  friend Pattern;
  static constexpr const char* kBaseName = "VizElement";
  VizElementType();
  /// "refid" (the container's reference ID) and "id" (the low 32 bits of the element ID), each
  /// -1 when its pointer is null.
  void RegisterProperties();
};

extern template class detail::ValueType<VizElementType, ZOLCommandsNamespace::StrongStandardType<VizElementHolder>>;

QEX_VALUE_TYPE_FREE_FUNCTIONS(VizElementType, VizElementHolder)

}  // namespace Tarv::Qex
