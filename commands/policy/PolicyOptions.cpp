/*
 * Turns a null singleton pointer or an unaccepted value into an exception, so that option commands
 * can run straight through without testing results. The session notice differs: with no session it
 * does nothing, and the command carries on.
 */
#include "commands/policy/PolicyOptions.h"

#include "TarvCore/MessageType.h"
#include "framework/ContentAccess.h"
#include "framework/MessageException.h"

namespace Tarv::Qex {

QEXPluginOptions& RequirePluginOptions() {
  QEXPluginOptions* options = QEXPluginOptions::Instance();
  if (!options) throw MessageException("unable to set 3D Qexlink policy");
  return *options;
}

void RequireAccepted(bool accepted) {
  if (!accepted) throw MessageException("option not supported in current context");
}

void PrintSessionNotice(const std::wstring& text) {
  // The session's informational messages are of type 3.
  const auto kInformation = static_cast<TarvCore::MessageType>(3);
  if (TarvCore::ASession* session = FindCurrentSession()) session->PrintMessage(text, kInformation);
}

}  // namespace Tarv::Qex
