#pragma once
/// The session test of the loading-option setters that change nothing without a session.
#include "TarvCore/ASession.h"

namespace Tarv::Qex {

/// The current session; throws std::runtime_error "Could not get current session." when none
/// is open.
TarvCore::ASession& RequireCurrentSession();

}  // namespace Tarv::Qex
