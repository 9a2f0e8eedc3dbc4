/*
 * Asks the session manager for its current session and turns a null pointer into an exception, so
 * callers receive a reference.
 */
#include "commands/policy/SessionRequirement.h"

#include <stdexcept>

#include "TarvCore/SessionMgr.h"

namespace Tarv::Qex {

TarvCore::ASession& RequireCurrentSession() {
  TarvCore::ASession* session = TarvCore::SessionMgr::Instance().GetCurrentSession();
  if (!session) throw std::runtime_error("Could not get current session.");
  return *session;
}

}  // namespace Tarv::Qex
