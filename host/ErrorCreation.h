#pragma once
/// What the host adds to every error as the engine creates it (Duktape.errCreate), while the
/// calls that made it are still on the call stack:
/// - the script's own frames, innermost first, for the report of an uncaught error; the engine's
///   internal frames (its C sources) and native functions are left out, and so are the calls
///   below the engine's traceback depth (a line "    ..." says so);
/// - for an error that the engine made itself while running script code (calling what is not a
///   function, reading a property of undefined, ...), the line of that code as `lineNumber`: the
///   engine records such errors at a line that its interpreter has not brought up to date (the
///   line before, or the line of the last call);
/// - for a call of a member that a module object does not have, the nearest command's name
///   (MemberHints.h) after the engine's message.
/// An error is augmented once; the hook never fails (what it raised would replace the error).
#include <string>

#include <duktape.h>

namespace qexhost {

/// Makes the hook the heap's Duktape.errCreate, before any script runs.
void InstallErrorHook(duk_context* ctx);

/// The frames recorded for the error at `index` when it was made, each as "\n    at NAME
/// (FILE:LINE)" (engine text), then "\n    ..." when calls were left out; empty for a value that
/// the hook did not augment.
std::string RecordedFrames(duk_context* ctx, duk_idx_t index);

}  // namespace qexhost
