#pragma once
/// The script value type "VizInstance": one instance of the loaded product structure with its
/// instance path, with its read-only property "refid" and its dump.
#include <memory>

#include "framework/Export.h"
#include "types/StrongStandardType.h"
#include "types/VizInstanceHolder.h"
#include "types/detail/ValueType.h"

namespace Tarv::Qex {

class QEX_EXPORT VizInstanceType
    : public detail::ValueType<VizInstanceType, ZOLCommandsNamespace::StrongStandardType<VizInstanceHolder>> {
 public:
  ~VizInstanceType() override;

 private:
  friend Pattern;
  static constexpr const char* kBaseName = "VizInstance";
  VizInstanceType();
};

extern template class detail::ValueType<VizInstanceType, ZOLCommandsNamespace::StrongStandardType<VizInstanceHolder>>;

QEX_VALUE_TYPE_FREE_FUNCTIONS(VizInstanceType, VizInstanceHolder)

}  // namespace Tarv::Qex
