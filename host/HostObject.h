#pragma once
/// The global `Host`: what a script needs of the host itself and no command offers.
///   Host.args            the script's arguments (strings)
///   Host.openSession()   closes the current session, if any, and opens a new one
///   Host.closeSession()  closes the current session, if any
///   Host.sessionCalls()  the calls that the current session and its view, scene and renderers
///                        received since the last time this was asked (texts, oldest first;
///                        empty without a session); at most the latest 10,000, its `dropped`
///                        the number of older ones left out
///   Host.defaultInputDirectory()      the folder that relative part names go into
///   Host.setDefaultInputDirectory(d)  changes it (the script's own folder at the start)
///   Host.tempDirectory() a scratch folder for the script's files, removed when qexhost ends
///   Host.setPickRay(...) gives the session its interactive pick ray or takes it away (PickRays.h)
#include <string>
#include <vector>

#include <duktape.h>

namespace qexhost {

/// Pushes a new `Host` object.
void PushHostObject(duk_context* ctx, const std::vector<std::string>& args);

}  // namespace qexhost
