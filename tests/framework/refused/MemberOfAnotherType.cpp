// Refused: a registration whose member is not of the type that its strong type holds (as a
// family's argument or result can be written). The build of this source must fail with the
// message that names the property (tests/framework/refused/Refused.cmake).
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"

namespace refused {

#define REFUSED_PROPERTIES(ARGUMENT, RESULT)

class MemberOfAnotherType : public CommandBase {
  QEX_COMMAND(MemberOfAnotherType, REFUSED_PROPERTIES)
  QEX_PROPERTY(MemberOfAnotherType, int, Level, level_) = 0;
};

void MemberOfAnotherType::RegisterReflectionInfo() {
  QEX_REGISTER_ARGUMENT(ZOLCommandsNamespace::BoolType, Level, "level", L"A level.",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Required);
}
void MemberOfAnotherType::RunImpl() {}

}  // namespace refused
