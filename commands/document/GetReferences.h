#pragma once
/// "GetReferences": the distinct IDs of the product-structure entries, ascending.
#include "ZOLCommands/VectorTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_GET_REFERENCES_PROPERTIES(ARGUMENT, RESULT) \
  RESULT(ZOLCommandsNamespace::VectorOfIntType, L"A list containing the Reference IDs in the Product Structure.");

class QEX_EXPORT GetReferences : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetReferences, QEX_GET_REFERENCES_PROPERTIES)
};

}  // namespace Tarv::Qex
