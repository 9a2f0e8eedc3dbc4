#pragma once
/// The one home of what the commands require of the host: the current session and the QEX
/// content of its document. Each refusal text is written here once.
#include "TarvCore/ASession.h"

namespace VizBridgeZolQex {
class VizProductStructure;
}  // namespace VizBridgeZolQex

namespace Tarv::Qex {

class QEXContent;

/// The refusal of the loading and option commands when no session is open.
inline constexpr const char* kNoCurrentSession = "Could not get current session.";
/// The refusal of the pick and highlight commands when no session is open.
inline constexpr const char* kNoSessionFound = "No session found.";

/// The current session, or null.
TarvCore::ASession* FindCurrentSession();

/// The current session; throws std::runtime_error with `refusal` when none is open.
TarvCore::ASession& RequireCurrentSession(const char* refusal = kNoCurrentSession);

/// The QEX content of the current session's document, or null (no session, no document, no
/// content of kind QEX, or a content of another class).
QEXContent* FindQEXContent();

/// FindQEXContent, refused with std::runtime_error "QEXContent not found." when it is null.
QEXContent& RequireQEXContent();

/// The content's product structure; throws std::runtime_error "QEXContent does not have a valid
/// Product Structure." when it has none.
VizBridgeZolQex::VizProductStructure& RequireProductStructure(const QEXContent& content);

}  // namespace Tarv::Qex
