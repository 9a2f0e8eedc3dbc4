#pragma once
/// Conversions between script values and the framework's values: booleans, numbers and
/// strings to and from Bool, Int, Double and WString values (a whole number in int range
/// becomes an Int value, any other number a Double value); arrays to and from lists; Color24
/// as {r, g, b}; the module's own types as value objects; undefined and null as the
/// undefined value. Nested arrays are walked with an explicit stack.
#include <duktape.h>

#include <memory>
#include <string>

#include "ZOLCommandsInfra/WeakValue.h"

namespace qexhost {

/// The framework value of the script value at `index`. Throws std::invalid_argument, naming
/// `where`, for a script value that has no framework value (a function, an object that is
/// neither a value object nor {r, g, b}).
std::shared_ptr<WeakValue> FromScript(duk_context* ctx, duk_idx_t index, const std::string& where);

/// Pushes the script value of `value`.
void PushScriptValue(duk_context* ctx, const std::shared_ptr<WeakValue>& value);

}  // namespace qexhost
