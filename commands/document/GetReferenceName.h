#pragma once
/// "GetReferenceName": the reference name of the first entry whose ID equals a given number.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_GET_REFERENCE_NAME_PROPERTIES(ARGUMENT, RESULT)                          \
  ARGUMENT(ZOLCommandsNamespace::IntType, ReferenceId, refid_, 0, Required, "refid", \
           L"The \"id\" of the Reference whose name is being requested.");           \
  RESULT(ZOLCommandsNamespace::WStringType, L"The Reference name.");

class GetReferenceName : public QEXCommandBase {
  QEX_COMMAND(GetReferenceName, QEX_GET_REFERENCE_NAME_PROPERTIES)
};

}  // namespace Tarv::Qex
