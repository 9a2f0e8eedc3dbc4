#pragma once
/// Script objects that stand for values of the module's own types (VizElement, VizInstance,
/// QEXPickRay, ...): each holds the framework value, answers the type's read-only properties
/// by name, shows the type's dump as toString(), and frees its value when it is collected.
///
/// The values live in the heap's ValueRegistry, keyed by their own object, never in a
/// property: an object that merely inherits from a value object (Object.create, __proto__,
/// setPrototypeOf), or that was given the value's finalizer, holds nothing and frees nothing.
/// The getters, toString and the finalizer sit once on the prototype of each type's values, and
/// a value object holds its value only while it keeps that prototype: one whose prototype a
/// script changes (and which would no longer be finalized) holds nothing from then on, its value
/// dropped as the prototype changes (PrototypeGuard.h).
#include <memory>
#include <unordered_map>

#include <duktape.h>

#include "ZOLCommandsInfra/WeakValue.h"

namespace qexhost {

/// The values of the value objects of one engine heap, by object, in the heap's state
/// (HeapState.h); what the finalizers have not freed when the heap is gone is freed with it.
class ValueRegistry {
 public:
  ValueRegistry() = default;
  ValueRegistry(const ValueRegistry&) = delete;
  ValueRegistry& operator=(const ValueRegistry&) = delete;

  /// Adds the value of `object`, made with the prototype `prototype`.
  void Add(const void* object, std::shared_ptr<WeakValue> value, const void* prototype);
  /// The value of exactly this object while its prototype is still `prototype`, the one it was
  /// made with, or null; `lost` tells whether the object holds a value that it was made with
  /// another prototype for, which the caller then drops (Remove).
  std::shared_ptr<WeakValue> Find(const void* object, const void* prototype, bool& lost) const;
  /// Drops the value of this object, if it has one.
  void Remove(const void* object);
  /// The values held, for the tests that follow their freeing.
  std::size_t Size() const { return values_.size(); }

 private:
  struct Entry {
    std::shared_ptr<WeakValue> value;
    const void* prototype;
  };
  std::unordered_map<const void*, Entry> values_;
};

/// Pushes a new script object holding `value`, whose type must be registered.
void PushValueObject(duk_context* ctx, const std::shared_ptr<WeakValue>& value);

/// The value held by the script object at `index` itself, or null when it holds none. A value
/// whose object lost its prototype is dropped here, and the object marked as one that was a value.
std::shared_ptr<WeakValue> GetHeldValue(duk_context* ctx, duk_idx_t index);
/// The same, for a caller that has the heap's registry at hand.
std::shared_ptr<WeakValue> GetHeldValue(duk_context* ctx, duk_idx_t index, ValueRegistry& values);

/// Whether the script object at `index`, which holds no value (GetHeldValue), stands for one
/// all the same: it was a value object until a script changed its prototype, or it has the
/// prototype of a type's values (Object.create of it, or a value emptied by its finalizer). Such
/// an object is neither options nor a colour: it is "not a QEX value".
bool IsEmptyValueObject(duk_context* ctx, duk_idx_t index);

}  // namespace qexhost
