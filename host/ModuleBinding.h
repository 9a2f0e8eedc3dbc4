#pragma once
/// The module tree as script objects: the root module is the global `QEX`, a sub-module is a
/// property named by its short name, a command a function named by its script name.
#include <duktape.h>

#include "ZOLCommandsInfra/ZOLStrongModule.h"

namespace qexhost {

/// Defines the global `QEX` for `root`, which must outlive the engine heap.
void BindModuleTree(duk_context* ctx, const ZOLStrongModule& root);

}  // namespace qexhost
