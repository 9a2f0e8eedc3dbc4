#pragma once
/// "PickVizInstance": the first product-structure instance hit by the pick ray, with its
/// instance path.
#include <string>
#include <vector>

#include "commands/document/PickVizElementCommandBase.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "types/VizInstanceHolder.h"
#include "types/VizInstanceType.h"

namespace Tarv::Qex {

#define QEX_PICK_VIZ_INSTANCE_PROPERTIES(ARGUMENT, RESULT) RESULT(VizInstanceType, L"The pick Instance.");

class QEX_EXPORT PickVizInstance : public PickVizElementCommandBase {
  QEX_EXPORTED_COMMAND_RUN_BY_BASE(PickVizInstance, QEX_PICK_VIZ_INSTANCE_PROPERTIES)

 public:
  /// Searches `target` from `node` depth-first in pre-order, below parts too, the first match
  /// in child order winning, and appends to `path` the instance names from `node` down to and
  /// including `target`. On false `path` holds `node`'s name appended. Iterative: the depth of
  /// the structure never reaches the call stack.
  static bool FindInstancePath(VizBridgeZolQex::VizPSEntry* node, VizBridgeZolQex::VizPSEntry* target,
                               std::vector<std::wstring>& path);

 private:
  std::wstring GetPickedObjectType() const override;
  bool RunPickImpl(const double* point, const double* direction, double aperture, ZOLVizCore::VizElement*& element,
                   VizBridgeZolQex::VizPSEntry*& entry) override;
  /// Without an entry: false, and the result keeps its value. Otherwise the entry with its
  /// product structure and its path from the first root entry that leads to it (empty when
  /// none does). The element is not used.
  bool SetReturnValue(ZOLVizCore::VizElement* element, VizBridgeZolQex::VizPSEntry* entry) override;
};

}  // namespace Tarv::Qex
