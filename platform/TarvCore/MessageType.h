#pragma once
/// Kinds of the messages that a session shows to the user.

namespace TarvCore {

/// The kind of a session message; the QEX commands print information (3).
enum MessageType : int { MESSAGE_ERROR = 0, MESSAGE_WARNING = 1, MESSAGE_STATUS = 2, MESSAGE_INFORMATION = 3 };

}  // namespace TarvCore
