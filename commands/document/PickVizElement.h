#pragma once
/// "PickVizElement": the first visualization element hit by the pick ray, with the container of
/// the instance it belongs to.
#include <string>

#include "commands/document/PickVizElementCommandBase.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "types/VizElementHolder.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

#define QEX_PICK_VIZ_ELEMENT_PROPERTIES(ARGUMENT, RESULT) RESULT(VizElementType, L"The pick result.");

class QEX_EXPORT PickVizElement : public PickVizElementCommandBase {
  QEX_EXPORTED_COMMAND_RUN_BY_BASE(PickVizElement, QEX_PICK_VIZ_ELEMENT_PROPERTIES)

 private:
  std::wstring GetPickedObjectType() const override;
  bool RunPickImpl(const double* point, const double* direction, double aperture, ZOLVizCore::VizElement*& element,
                   VizBridgeZolQex::VizPSEntry*& entry) override;
  /// The element (or the entry itself when only an entry was hit) with the entry's
  /// visualization container, else its PMI container, else its part container; null without
  /// an entry. Always true.
  bool SetReturnValue(ZOLVizCore::VizElement* element, VizBridgeZolQex::VizPSEntry* entry) override;
};

}  // namespace Tarv::Qex
