#pragma once
/// Script objects that stand for values of the module's own types (VizElement, VizInstance,
/// QEXPickRay, ...): each holds the framework value, answers the type's read-only properties
/// by name, shows the type's dump as toString(), and frees its value in its finalizer.
///
/// The values live in the heap's ValueRegistry, keyed by their own object, never in a
/// property: an object that merely inherits from a value object (Object.create, __proto__,
/// setPrototypeOf), or that was given the value's finalizer, holds nothing and frees nothing.
#include <duktape.h>

#include <memory>
#include <unordered_map>

#include "ZOLCommandsInfra/WeakValue.h"

namespace qexhost {

/// The values of the value objects of one engine heap, by object. It is the heap's user data
/// (duk_create_heap) and must outlive the heap; what the finalizers have not freed when the
/// heap is gone is freed with it.
class ValueRegistry {
 public:
  ValueRegistry() = default;
  ValueRegistry(const ValueRegistry&) = delete;
  ValueRegistry& operator=(const ValueRegistry&) = delete;

  void Add(const void* object, std::shared_ptr<WeakValue> value);
  /// The value of exactly this object, or null.
  std::shared_ptr<WeakValue> Find(const void* object) const;
  /// Drops the value of this object, if it has one.
  void Remove(const void* object);

 private:
  std::unordered_map<const void*, std::shared_ptr<WeakValue>> values_;
};

/// Pushes a new script object holding `value`, whose type must be registered.
void PushValueObject(duk_context* ctx, const std::shared_ptr<WeakValue>& value);

/// The value held by the script object at `index` itself, or null when it holds none.
std::shared_ptr<WeakValue> GetHeldValue(duk_context* ctx, duk_idx_t index);

}  // namespace qexhost
