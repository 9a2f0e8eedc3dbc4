#pragma once
/// The value objects' finalizer sits on the prototype their type shares, so that an object whose
/// prototype a script changed would no longer be finalized, and its registered value would stay
/// (and be found by an object made later in its place). The three ways a script changes an
/// object's prototype (Object.setPrototypeOf, Reflect.setPrototypeOf, the __proto__ setter) are
/// therefore guarded: once the engine's own operation has changed the prototype of a value
/// object, its value is dropped. The heap pays for it only when a script changes a prototype.
#include <duktape.h>

namespace qexhost {

/// Puts the guards in place of the engine's operations, before any script runs (a script that
/// took the operations earlier would bypass them).
void GuardValuePrototypes(duk_context* ctx);

}  // namespace qexhost
