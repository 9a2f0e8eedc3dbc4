#pragma once
/// "GetImportedReferences": the distinct reference IDs that have a part, visualization or PMI
/// container, ascending.
#include <vector>

#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class QEX_EXPORT GetImportedReferences : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetImportedReferences)
  QEX_EXPORTED_PROPERTY(GetImportedReferences, std::vector<int>, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
