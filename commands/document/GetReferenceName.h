#pragma once
/// "GetReferenceName": the reference name of the first entry whose ID equals a given number.
#include <string>

#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class GetReferenceName : public QEXCommandBase {
  QEX_COMMAND(GetReferenceName)
  QEX_PROPERTY(GetReferenceName, int, ReferenceId, refid_) = 0;
  QEX_PROPERTY(GetReferenceName, std::wstring, ReturnValue, returnValue_);
};

}  // namespace Tarv::Qex
