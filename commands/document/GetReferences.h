#pragma once
/// "GetReferences": the distinct IDs of the product-structure entries, ascending.
#include <vector>

#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class QEX_EXPORT GetReferences : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetReferences)
  QEX_EXPORTED_PROPERTY(GetReferences, std::vector<int>, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
