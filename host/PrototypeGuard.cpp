#include "PrototypeGuard.h"

#include "EngineBoundary.h"
#include "ValueObjects.h"

namespace qexhost {

namespace {

// Hidden key of a guard's engine operation: scripts cannot reach it.
constexpr const char* kOperationKey =
    "\xFF"
    "qexGuardedOperation";

// The guarded operations by the magic number of their guard, and the arguments each takes.
enum Route : duk_int_t { kProtoSetter, kObjectSetPrototypeOf, kReflectSetPrototypeOf };
constexpr duk_idx_t kProtoSetterArgs = 1;
constexpr duk_idx_t kSetPrototypeOfArgs = 2;

// Runs the engine's operation with this call's `this` and arguments; once it has succeeded,
// the target (the setter's `this`, the functions' first argument) is looked up as a value
// object, which drops its value when its prototype is no longer the one it was made with.
void GuardedSetPrototype(duk_context* ctx) {
  const duk_int_t route = duk_get_current_magic(ctx);
  const duk_idx_t nargs = duk_get_top(ctx);
  engine::Reserve(ctx, nargs + 3);
  duk_push_this(ctx);
  const duk_idx_t self = nargs;
  engine::Protected(ctx, 0, [self, nargs](duk_context* c) {
    duk_push_current_function(c);
    duk_get_prop_string(c, -1, kOperationKey);
    duk_remove(c, -2);
    duk_dup(c, self);
    for (duk_idx_t i = 0; i < nargs; ++i) duk_dup(c, i);
    duk_call_method(c, nargs);
  });
  GetHeldValue(ctx, route == kProtoSetter ? self : 0);
}

// Replaces the function `key` of the object on top by its guard, which keeps it. Runs inside a
// protected operation.
void GuardFunction(duk_context* c, const char* key, Route route, duk_idx_t nargs) {
  duk_push_c_function(c, &engine::NativeFunction<&GuardedSetPrototype>, nargs);
  duk_set_magic(c, -1, route);
  duk_get_prop_string(c, -2, key);
  duk_put_prop_string(c, -2, kOperationKey);
  duk_put_prop_string(c, -2, key);
}

}  // namespace

void GuardValuePrototypes(duk_context* ctx) {
  engine::Protected(ctx, 0, [](duk_context* c) {
    duk_get_global_string(c, "Object");
    GuardFunction(c, "setPrototypeOf", kObjectSetPrototypeOf, kSetPrototypeOfArgs);
    duk_get_global_string(c, "Reflect");
    if (duk_is_object(c, -1)) GuardFunction(c, "setPrototypeOf", kReflectSetPrototypeOf, kSetPrototypeOfArgs);
    duk_pop(c);

    // The __proto__ accessor of Object.prototype keeps its getter; its setter is guarded.
    duk_get_prop_string(c, -1, "prototype");
    duk_get_prop_string(c, -2, "getOwnPropertyDescriptor");
    duk_dup(c, -2);
    duk_push_string(c, "__proto__");
    duk_call(c, 2);
    if (duk_is_object(c, -1)) {
      duk_push_string(c, "__proto__");
      duk_push_c_function(c, &engine::NativeFunction<&GuardedSetPrototype>, kProtoSetterArgs);
      duk_set_magic(c, -1, kProtoSetter);
      duk_get_prop_string(c, -3, "set");
      duk_put_prop_string(c, -2, kOperationKey);
      duk_def_prop(c, -4, DUK_DEFPROP_HAVE_SETTER);
    }
    duk_pop_3(c);
    duk_push_undefined(c);
  });
  duk_pop(ctx);
}

}  // namespace qexhost
