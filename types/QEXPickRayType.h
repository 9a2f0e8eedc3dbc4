#pragma once
/// The script value type "QEXPickRay": a pick ray that scripts hand to the pick commands.
#include <memory>

#include "framework/Export.h"
#include "types/QEXPickRay.h"
#include "types/StrongStandardType.h"
#include "types/detail/ValueType.h"

namespace Tarv::Qex {

class QEX_EXPORT QEXPickRayType
    : public detail::ValueType<QEXPickRayType, ZOLCommandsNamespace::StrongStandardType<QEXPickRay>> {
 public:
  ~QEXPickRayType() override;

 protected:
  /// One item, "aperture"; point and direction are not dumped.
  DumpData GetDumpDataImpl(const QEXPickRay& ray) const override;

 private:
  friend Pattern;
  static constexpr const char* kBaseName = "QEXPickRay";
  QEXPickRayType();
};

extern template class detail::ValueType<QEXPickRayType, ZOLCommandsNamespace::StrongStandardType<QEXPickRay>>;

QEX_VALUE_TYPE_FREE_FUNCTIONS(QEXPickRayType, QEXPickRay)

}  // namespace Tarv::Qex
