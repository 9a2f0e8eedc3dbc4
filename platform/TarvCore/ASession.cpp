/*
 * Defines the session interface's constructor and virtual destructor in the platform library.
 */
#include "TarvCore/ASession.h"

namespace TarvCore {

ASession::ASession() = default;
ASession::~ASession() = default;

}  // namespace TarvCore
