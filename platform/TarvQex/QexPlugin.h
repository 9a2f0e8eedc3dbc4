#pragma once
/// What the QEX plug-in does when the host loads it: it registers its document loader with the
/// session manager. The session manager knows no loader of its own; the host (and a test
/// program, as a host would) calls this at start-up.
#include "PlatformExport.h"

namespace Tarv::Qex {

/// Registers the QEX document loader (QexDocumentLoader) with TarvCore::SessionMgr::Instance().
/// Once per process: later calls find it registered and add none.
TARV_PLATFORM_API void RegisterQexPlugin();

}  // namespace Tarv::Qex
