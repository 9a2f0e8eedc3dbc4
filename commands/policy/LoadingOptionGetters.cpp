/*
 * Instantiates four getters from four rows. GetOpenAsQEX and GetProductStructureMode stay separate
 * commands although their rows read one setting, so their results agree.
 */
#include "commands/policy/LoadingOptionGetters.h"

#include "commands/policy/LoadingOptionGetterMembers.h"

namespace Tarv::Qex {

QEX_DEFINE_FAMILY_INSTANCE(GetFlattenAssemblies, LoadingFlagGetter, GetFlattenAssembliesRow)
QEX_DEFINE_FAMILY_INSTANCE(GetGraphicalMode, LoadingFlagGetter, GetGraphicalModeRow)
QEX_DEFINE_FAMILY_INSTANCE(GetOpenAsQEX, LoadingFlagGetter, GetOpenAsQEXRow)
QEX_DEFINE_FAMILY_INSTANCE(GetProductStructureMode, LoadingFlagGetter, GetProductStructureModeRow)

}  // namespace Tarv::Qex
