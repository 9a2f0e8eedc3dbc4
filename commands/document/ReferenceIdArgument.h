#pragma once
/// The argument "refid" of the visualization listings and counts: a reference ID, with the
/// accessors SetReferenceId and GetReferenceId.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/FamilyArgument.h"

namespace Tarv::Qex {

QEX_FAMILY_ARGUMENT(ReferenceIdArgument, int, ZOLCommandsNamespace::IntType, ReferenceId, refid_)

}  // namespace Tarv::Qex
