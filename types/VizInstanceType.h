#pragma once
/// The script value type "VizInstance": one instance of the loaded product structure with its
/// instance path, with its read-only property "refid" and its dump.
#include <memory>

#include "framework/Export.h"
#include "types/StrongStandardType.h"
#include "types/VizInstanceHolder.h"
#include "types/detail/ValueType.h"

namespace VizBridgeZolQex {
class VizPSEntry;
}

namespace Tarv::Qex {

class QEX_EXPORT VizInstanceType
    : public detail::ValueType<VizInstanceType, ZOLCommandsNamespace::StrongStandardType<VizInstanceHolder>> {
 public:
  ~VizInstanceType() override;

 protected:
  /// The instance items and "ID", or "Instance" = "NULL"; then "Product".
  DumpData GetDumpDataImpl(const VizInstanceHolder& holder) const override;

 private:
  friend Pattern;
  static constexpr const char* kBaseName = "VizInstance";
  VizInstanceType();
  /// "refid": the reference ID of the entry's part container, else of its visualization
  /// container, else -1.
  void RegisterProperties();
};

/// Appends the items of a product-structure entry (not null), "Name" to "Alpha"; the VizElement
/// dump of an entry uses them too.
void AddInstanceDumpData(DumpData& data, const VizBridgeZolQex::VizPSEntry* entry);

extern template class detail::ValueType<VizInstanceType, ZOLCommandsNamespace::StrongStandardType<VizInstanceHolder>>;

QEX_VALUE_TYPE_FREE_FUNCTIONS(VizInstanceType, VizInstanceHolder)

}  // namespace Tarv::Qex
