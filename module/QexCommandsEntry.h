#pragma once
/// The library's exports: the module entry and the marker function.
#include <memory>

#include "ZOLCommandsInfra/ZOLStrongModule.h"
#include "framework/Export.h"

/// Builds the whole "QEX" module tree and returns its root, initialised.
QEX_EXPORT std::shared_ptr<ZOLStrongModule> CreateAndInitQexCommands();

/// Marks the library as a command module of the host; always 1.
extern "C" QEX_EXPORT int MORVANDE_ZAF2_INTERNAL_TarvQexCommands();
