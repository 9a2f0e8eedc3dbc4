/*
 * Creates six commands from three rows, one setter and one getter per row. Each line repeats a
 * command, template and row combination declared in the header, and the two lists must stay in
 * step.
 */
#include "commands/policy/ImportVorelV5Commands.h"

#include "commands/policy/ImportVorelV5CommandMembers.h"

namespace Tarv::Qex {

QEX_DEFINE_FAMILY_INSTANCE(SetImportVorelV5InWork, VorelV5FlagSetter, ImportVorelV5InWorkRow)
QEX_DEFINE_FAMILY_INSTANCE(GetImportVorelV5InWork, VorelV5FlagGetter, ImportVorelV5InWorkRow)
QEX_DEFINE_FAMILY_INSTANCE(SetImportVorelV5Names, VorelV5FlagSetter, ImportVorelV5NamesRow)
QEX_DEFINE_FAMILY_INSTANCE(GetImportVorelV5Names, VorelV5FlagGetter, ImportVorelV5NamesRow)
QEX_DEFINE_FAMILY_INSTANCE(SetImportVorelV5Unfolding, VorelV5FlagSetter, ImportVorelV5UnfoldingRow)
QEX_DEFINE_FAMILY_INSTANCE(GetImportVorelV5Unfolding, VorelV5FlagGetter, ImportVorelV5UnfoldingRow)

}  // namespace Tarv::Qex
