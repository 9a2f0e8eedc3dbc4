/*
 * Declares a command that takes a reference ID and a file name and returns a message.
 */
#pragma once
/// "SaveReferenceAsPart": writes one reference of the loaded product structure to a part file.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

// This one list feeds both the class declaration below and the registration of the properties. The
// quoted names "refid" and "filename" must match those in the registered argument list.
#define QEX_SAVE_REFERENCE_AS_PART_PROPERTIES(ARGUMENT, RESULT)                              \
  ARGUMENT(ZOLCommandsNamespace::IntType, ReferenceId, refid_, 0, Required, "refid",         \
           L"The Reference ID of the Part instance to be saved as part");                    \
  ARGUMENT(ZOLCommandsNamespace::WStringType, FileName, fileName_, {}, Required, "filename", \
           L"The filename to save to");                                                      \
  RESULT(ZOLCommandsNamespace::WStringType, L"A success message.");

class QEX_EXPORT SaveReferenceAsPart : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(SaveReferenceAsPart, QEX_SAVE_REFERENCE_AS_PART_PROPERTIES)
};

}  // namespace Tarv::Qex
