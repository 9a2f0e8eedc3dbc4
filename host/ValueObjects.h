#pragma once
/// Script objects that stand for values of the module's own types (VizElement, VizInstance,
/// QEXPickRay, ...): each holds the framework value, answers the type's read-only properties
/// by name, shows the type's dump as toString(), and frees its value in its finalizer.
#include <duktape.h>

#include <memory>

#include "ZOLCommandsInfra/WeakValue.h"

namespace qexhost {

/// Pushes a new script object holding `value`, whose type must be registered.
void PushValueObject(duk_context* ctx, const std::shared_ptr<WeakValue>& value);

/// The value held by the script object at `index`, or null when it holds none.
std::shared_ptr<WeakValue> GetHeldValue(duk_context* ctx, duk_idx_t index);

}  // namespace qexhost
