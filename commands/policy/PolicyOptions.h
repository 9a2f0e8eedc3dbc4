#pragma once
/// Access to the data-exchange library's option singleton, and the refusals that the option
/// commands share.
#include <string>

#include "TarvQex/QEXPluginOptions.h"

namespace Tarv::Qex {

/// The option singleton. Throws a plain exception "unable to set 3D Qexlink policy" when the
/// library offers none, so that no command reads or writes through a missing singleton.
QEXPluginOptions& RequirePluginOptions();

/// Throws a plain exception "option not supported in current context" when the library did not
/// take a value (`accepted` false).
void RequireAccepted(bool accepted);

/// Prints `text` on the current session as an informational message (type 3); nothing when
/// no session is open.
void PrintSessionNotice(const std::wstring& text);

}  // namespace Tarv::Qex
