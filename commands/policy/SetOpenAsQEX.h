/*
 * Lists the command's argument and result once, in a macro that the class declaration takes as a
 * parameter. The source file passes the same list to the export definition and the registration,
 * so a change to the list reaches all three.
 */
#pragma once
/// "SetOpenAsQEX": writes the open-as-QEX setting and describes the new state.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_SET_OPEN_AS_QEX_PROPERTIES(ARGUMENT, RESULT)                                  \
  ARGUMENT(ZOLCommandsNamespace::BoolType, SetFlag, setflag_, false, Required, "setflag", \
           L"true: To always open as QEX, else false");                                   \
  RESULT(ZOLCommandsNamespace::WStringType, L"Success or failure.");

class QEX_EXPORT SetOpenAsQEX : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(SetOpenAsQEX, QEX_SET_OPEN_AS_QEX_PROPERTIES)
};

}  // namespace Tarv::Qex
