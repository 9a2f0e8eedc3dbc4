#pragma once
/// The framework's contract checks: reported, never thrown.
#include "PlatformExport.h"

/// Callers report only while this is set.
extern TARV_PLATFORM_API bool ZOLContractChecksOn;

/// Reports a violation when `condition` is false; never throws. `message` may be null.
TARV_PLATFORM_API void ZOLContractAssertImpl(bool condition, const char* message, const char* file, int line);

/// Receives each violation; the default writes one line to stderr.
using ZOLContractHandler = void (*)(const char* message, const char* file, int line);

/// Installs a handler (null restores the default) and returns the previous one.
TARV_PLATFORM_API ZOLContractHandler SetZOLContractHandler(ZOLContractHandler handler);
