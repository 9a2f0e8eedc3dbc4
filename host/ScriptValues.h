#pragma once
/// Conversions between script values and the framework's values: booleans, numbers and
/// strings to and from Bool, Int, Double and WString values (a whole number in int range
/// becomes an Int value, any other number a Double value); arrays to and from lists; Color24
/// as {r, g, b}; the module's own types as value objects; undefined and null as the
/// undefined value. Nested arrays are walked with an explicit stack.
#include <cstddef>
#include <memory>
#include <string>

#include <duktape.h>

#include "ZOLCommandsInfra/WeakValue.h"

namespace qexhost {

/// The most items that the arrays of one script value may hold together (nested ones included).
inline constexpr std::size_t kMaxArrayItems = 1'000'000;

/// Where a script value comes from ("GetInstanceName: argument \"instance\""), for the message
/// that refuses it: the text is made only when a message needs it. It refers to `make`, a
/// function object that must outlive it.
class ValuePlace {
 public:
  template <class MakeText>
  explicit ValuePlace(const MakeText& make) : make_(&make), text_(&TextOf<MakeText>) {}
  std::string Text() const { return text_(make_); }

 private:
  template <class MakeText>
  static std::string TextOf(const void* make) {
    return (*static_cast<const MakeText*>(make))();
  }
  const void* make_;
  std::string (*text_)(const void*);
};

/// The framework value of the script value at `index`. Throws std::invalid_argument, naming
/// `where`, for a script value that has no framework value (a function, an object that is
/// neither a value object nor {r, g, b}, an array with a hole, arrays of more than
/// kMaxArrayItems items in all, checked by their lengths before any item is read).
std::shared_ptr<WeakValue> FromScript(duk_context* ctx, duk_idx_t index, const ValuePlace& where);

/// Pushes the script value of `value`.
void PushScriptValue(duk_context* ctx, const std::shared_ptr<WeakValue>& value);

/// Makes the script value of `value` the result of the running native function: a text waits
/// for the function's body to return (engine::ReturnWideText), anything else is pushed now.
/// The body's last act.
void ReturnScriptValue(duk_context* ctx, const std::shared_ptr<WeakValue>& value);

}  // namespace qexhost
