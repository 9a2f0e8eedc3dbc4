#pragma once
/// The host's narrow debug output stream.
#include "PlatformExport.h"

#include <ostream>

namespace TarvCore {

/// Debug output; writes to standard error unless a caller redirects its buffer (dbg.rdbuf(...)).
TARV_PLATFORM_API extern std::ostream dbg;

} // namespace TarvCore
