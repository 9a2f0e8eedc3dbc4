#pragma once
/// The host's narrow debug output stream.
#include <ostream>

#include "PlatformExport.h"

namespace TarvCore {

/// Debug output; writes to standard error unless a caller redirects its buffer (dbg.rdbuf(...)).
TARV_PLATFORM_API extern std::ostream dbg;

}  // namespace TarvCore
