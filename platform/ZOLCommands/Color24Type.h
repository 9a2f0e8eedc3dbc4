#pragma once
/// The script type of Color24 values.
#include <memory>

#include "ZOLCommandsInfra/Color24.h"
#include "ZOLCommandsInfra/StandardTypes.h"

namespace ZOLCommandsNamespace {

class TARV_PLATFORM_API Color24Type : public detail::BasicStrongType<Color24> {
  ZOL_STANDARD_TYPE_STATICS(Color24Type, Color24)
  void AddDumpItems(DumpData& data, const Color24& value) const override;
};

TARV_PLATFORM_API const Color24Type& GetInstance(const Color24&);
TARV_PLATFORM_API bool Extract(const WeakValue& value, Color24& out);
TARV_PLATFORM_API std::shared_ptr<WeakValue> CreateWeakValue(const Color24& value);

}  // namespace ZOLCommandsNamespace
