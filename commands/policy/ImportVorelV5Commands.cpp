#include "commands/policy/ImportVorelV5Commands.h"

namespace Tarv::Qex {

QEX_DEFINE_FAMILY_COMMAND(SetImportVorelV5InWork)
QEX_DEFINE_FAMILY_COMMAND(GetImportVorelV5InWork)
QEX_DEFINE_FAMILY_COMMAND(SetImportVorelV5Names)
QEX_DEFINE_FAMILY_COMMAND(GetImportVorelV5Names)
QEX_DEFINE_FAMILY_COMMAND(SetImportVorelV5Unfolding)
QEX_DEFINE_FAMILY_COMMAND(GetImportVorelV5Unfolding)

}  // namespace Tarv::Qex
