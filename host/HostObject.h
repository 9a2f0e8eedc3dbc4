#pragma once
/// The global `Host`: what a script needs of the host itself and no command offers.
///   Host.args            the script's arguments (strings)
///   Host.openSession()   closes the current session, if any, and opens a new one
///   Host.closeSession()  closes the current session, if any
///   Host.setPickRay(...) gives the session its interactive pick ray or takes it away (PickRays.h)
#include <duktape.h>

#include <string>
#include <vector>

namespace qexhost {

/// Pushes a new `Host` object.
void PushHostObject(duk_context* ctx, const std::vector<std::string>& args);

}  // namespace qexhost
