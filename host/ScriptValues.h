#pragma once
/// Conversions between script values and the framework's values: booleans, numbers and
/// strings to and from Bool, Int, Double and WString values (a whole number in int range
/// becomes an Int value, any other number a Double value); arrays to and from lists; Color24
/// as {r, g, b}; the module's own types as value objects; undefined and null as the
/// undefined value. Nested arrays are walked with an explicit stack.
#include <duktape.h>

#include <cstddef>
#include <memory>
#include <string>

#include "ZOLCommandsInfra/WeakValue.h"

namespace qexhost {

/// The most items that the arrays of one script value may hold together (nested ones included).
inline constexpr std::size_t kMaxArrayItems = 1'000'000;

/// The framework value of the script value at `index`. Throws std::invalid_argument, naming
/// `where`, for a script value that has no framework value (a function, an object that is
/// neither a value object nor {r, g, b}, an array with a hole, arrays of more than
/// kMaxArrayItems items in all, checked by their lengths before any item is read).
std::shared_ptr<WeakValue> FromScript(duk_context* ctx, duk_idx_t index, const std::string& where);

/// Pushes the script value of `value`.
void PushScriptValue(duk_context* ctx, const std::shared_ptr<WeakValue>& value);

}  // namespace qexhost
