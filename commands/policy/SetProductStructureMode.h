/*
 * Describes the command's flag argument and Boolean result in one macro, which the class
 * declaration here and the export definition and registration in the source file all expand.
 * Argument or result changes therefore belong in the macro alone.
 */
#pragma once
/// "SetProductStructureMode": writes the open-as-QEX setting and logs what it means.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_SET_PRODUCT_STRUCTURE_MODE_PROPERTIES(ARGUMENT, RESULT)                                       \
  ARGUMENT(ZOLCommandsNamespace::BoolType, SetFlag, setflag_, false, Required, "setflag", L"Mode state"); \
  RESULT(ZOLCommandsNamespace::BoolType, L"Current value.");

class QEX_EXPORT SetProductStructureMode : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(SetProductStructureMode, QEX_SET_PRODUCT_STRUCTURE_MODE_PROPERTIES)
};

}  // namespace Tarv::Qex
