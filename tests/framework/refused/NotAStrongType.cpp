// Refused: a property list's row whose type is no strong type. The build of this source must
// fail with the message that names the property (tests/framework/refused/Refused.cmake).
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"

namespace refused {

#define REFUSED_PROPERTIES(ARGUMENT, RESULT)                       \
  ARGUMENT(int, Level, level_, 0, Required, "level", L"A level."); \
  RESULT(ZOLCommandsNamespace::BoolType, L"Unused.");

class NotAStrongType : public CommandBase {
  QEX_COMMAND(NotAStrongType, REFUSED_PROPERTIES)
};

void NotAStrongType::RegisterReflectionInfo() { QEX_REGISTER_PROPERTIES(REFUSED_PROPERTIES); }
void NotAStrongType::RunImpl() {}

}  // namespace refused
