#pragma once
/// The module's five script value types, for the root init function.
#include "types/QEXPickRayType.h"
#include "types/VizElementType.h"
#include "types/VizInstanceType.h"
#include "types/VizVectorTypes.h"
