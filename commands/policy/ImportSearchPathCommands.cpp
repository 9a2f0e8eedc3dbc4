/*
 * Instantiates a setter and a getter for each of eight source formats, sixteen commands in all.
 * The two commands of a format name the same accessor, so both work on the group which that
 * accessor returns. The direct variants of NX, SEdge and Kvex have accessors of their own and are
 * separate rows. The members header must be included here, because the template bodies have to be
 * visible where they are instantiated.
 */
#include "commands/policy/ImportSearchPathCommands.h"

#include "commands/policy/ImportSearchPathCommandMembers.h"

namespace Tarv::Qex {

// The header's CreoPathRow is an alias of this SearchPathRow type, so both spellings name one
// specialization. Keep the accessor equal to the header's: a different one would make a different
// row type.
QEX_DEFINE_FAMILY_INSTANCE(SetImportCreoPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportCreo>)
QEX_DEFINE_FAMILY_INSTANCE(GetImportCreoPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportCreo>)
QEX_DEFINE_FAMILY_INSTANCE(SetImportInventorPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportInventor>)
QEX_DEFINE_FAMILY_INSTANCE(GetImportInventorPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportInventor>)
QEX_DEFINE_FAMILY_INSTANCE(SetImportNXPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportNX>)
QEX_DEFINE_FAMILY_INSTANCE(GetImportNXPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportNX>)
QEX_DEFINE_FAMILY_INSTANCE(SetImportNXDirectPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportNXDirect>)
QEX_DEFINE_FAMILY_INSTANCE(GetImportNXDirectPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportNXDirect>)
QEX_DEFINE_FAMILY_INSTANCE(SetImportSEdgePsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportSEdge>)
QEX_DEFINE_FAMILY_INSTANCE(GetImportSEdgePsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportSEdge>)
QEX_DEFINE_FAMILY_INSTANCE(SetImportSEdgeDirectPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportSEdgeDirect>)
QEX_DEFINE_FAMILY_INSTANCE(GetImportSEdgeDirectPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportSEdgeDirect>)
QEX_DEFINE_FAMILY_INSTANCE(SetImportKvexPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportKvex>)
QEX_DEFINE_FAMILY_INSTANCE(GetImportKvexPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportKvex>)
QEX_DEFINE_FAMILY_INSTANCE(SetImportKvexDirectPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportKvexDirect>)
QEX_DEFINE_FAMILY_INSTANCE(GetImportKvexDirectPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportKvexDirect>)

}  // namespace Tarv::Qex
