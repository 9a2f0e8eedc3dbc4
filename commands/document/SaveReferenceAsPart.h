#pragma once
/// "SaveReferenceAsPart": writes one reference of the loaded product structure to a part file.
#include <string>

#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class QEX_EXPORT SaveReferenceAsPart : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(SaveReferenceAsPart)
  QEX_EXPORTED_PROPERTY(SaveReferenceAsPart, int, ReferenceId, refid_) = 0;
  QEX_EXPORTED_PROPERTY(SaveReferenceAsPart, std::wstring, FileName, fileName_);
  QEX_EXPORTED_PROPERTY(SaveReferenceAsPart, std::wstring, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
