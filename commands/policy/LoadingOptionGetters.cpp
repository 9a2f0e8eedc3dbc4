#include "commands/policy/LoadingOptionGetters.h"

namespace Tarv::Qex {

QEX_DEFINE_FAMILY_COMMAND(GetFlattenAssemblies)
QEX_DEFINE_FAMILY_COMMAND(GetGraphicalMode)
QEX_DEFINE_FAMILY_COMMAND(GetOpenAsQEX)
QEX_DEFINE_FAMILY_COMMAND(GetProductStructureMode)

}  // namespace Tarv::Qex
