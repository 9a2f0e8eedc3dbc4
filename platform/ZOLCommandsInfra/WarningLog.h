#pragma once
/// Where the framework's warnings go. The default writes "warning: <text>" to stderr.
#include <functional>
#include <string>

#include "PlatformExport.h"

namespace ZOLWarningLog {
using Sink = std::function<void(const std::wstring& text, int level)>;
/// Installs a sink (an empty one restores the default) and returns the previous one.
TARV_PLATFORM_API Sink SetSink(Sink sink);
TARV_PLATFORM_API void Write(const std::wstring& text, int level);
}  // namespace ZOLWarningLog
