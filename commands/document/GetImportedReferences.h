#pragma once
/// "GetImportedReferences": the distinct reference IDs that have a part, visualization or PMI
/// container, ascending.
#include "ZOLCommands/VectorTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_GET_IMPORTED_REFERENCES_PROPERTIES(ARGUMENT, RESULT) \
  RESULT(ZOLCommandsNamespace::VectorOfIntType, L"A list containing the reference IDs in the product structure.");

class QEX_EXPORT GetImportedReferences : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetImportedReferences, QEX_GET_IMPORTED_REFERENCES_PROPERTIES)
};

}  // namespace Tarv::Qex
