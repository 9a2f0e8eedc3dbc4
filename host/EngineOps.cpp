/*
 * Wraps the engine operations that can raise a script error, so that calling C++ code sees a
 * PendingScriptError exception instead of a long jump through its frames. Each wrapper turns a
 * relative index into an absolute one, runs a small lambda through Protected and leaves its result
 * on top of the value stack. An operation without a result pushes undefined, since Protected
 * expects exactly one value, and the wrapper pops it again. The lambdas capture only pointers,
 * numbers, references and views: a long jump skips destructors, so strings are kept outside.
 */
#include "EngineOps.h"

#include "EngineBoundary.h"
#include "TextEncoding.h"

namespace qexhost::engine {

namespace {
// With five values on the stack, -1 becomes 4. The operations push values of their own, which
// would make a relative index point elsewhere.
duk_idx_t Absolute(duk_context* ctx, duk_idx_t index) { return duk_normalize_index(ctx, index); }
}  // namespace

void PushEngineText(duk_context* ctx, std::string_view text) {
  const char* data = text.data();
  const duk_size_t size = text.size();
  Protected(ctx, 0, [data, size](duk_context* c) { duk_push_lstring(c, data, size); });
}

// The converted text is a temporary of this frame and lives until the push is done. A failure
// arrives here as an exception, so it is destroyed then too.
void PushText(duk_context* ctx, std::string_view bytes) { PushEngineText(ctx, BytesToEngineText(bytes)); }

void PushWideText(duk_context* ctx, std::wstring_view text) { PushEngineText(ctx, ToEngineText(text)); }

void PushNewObject(duk_context* ctx) {
  Protected(ctx, 0, [](duk_context* c) { duk_push_object(c); });
}

void PushNewArray(duk_context* ctx) {
  Protected(ctx, 0, [](duk_context* c) { duk_push_array(c); });
}

// The pointer must belong to an object that is still reachable in this heap; the engine does not
// check it.
void PushObjectWithPrototype(duk_context* ctx, void* prototype) {
  Protected(ctx, 0, [prototype](duk_context* c) {
    duk_push_object(c);
    duk_push_heapptr(c, prototype);
    duk_set_prototype(c, -2);
  });
}

void PushFunction(duk_context* ctx, duk_c_function function, duk_idx_t nargs) {
  Protected(ctx, 0, [function, nargs](duk_context* c) { duk_push_c_function(c, function, nargs); });
}

// Takes the value on top. A relative index counts that value as well, so an object directly below
// it is -2.
void PutProperty(duk_context* ctx, duk_idx_t object, std::string_view key) {
  const duk_idx_t target = Absolute(ctx, object);
  Protected(ctx, 1, [target, key](duk_context* c) {
    duk_put_prop_lstring(c, target, key.data(), key.size());
    // The put has consumed the value, so this stands in as the one result.
    duk_push_undefined(c);
  });
  duk_pop(ctx);
}

void PutIndex(duk_context* ctx, duk_idx_t array, duk_uarridx_t index) {
  const duk_idx_t target = Absolute(ctx, array);
  Protected(ctx, 1, [target, index](duk_context* c) {
    duk_put_prop_index(c, target, index);
    duk_push_undefined(c);
  });
  duk_pop(ctx);
}

// May run script code, through a getter or a proxy; a missing property gives undefined.
void GetProperty(duk_context* ctx, duk_idx_t object, std::string_view key) {
  const duk_idx_t target = Absolute(ctx, object);
  Protected(ctx, 0, [target, key](duk_context* c) { duk_get_prop_lstring(c, target, key.data(), key.size()); });
}

// Reads the property's descriptor instead of the property, so that no getter runs. An accessor's
// descriptor has get and set but no value of its own.
void GetOwnValue(duk_context* ctx, duk_idx_t object, std::string_view key) {
  const duk_idx_t target = Absolute(ctx, object);
  Protected(ctx, 0, [target, key](duk_context* c) {
    duk_push_lstring(c, key.data(), key.size());
    duk_get_prop_desc(c, target, 0);
    // Without such an own property the descriptor is undefined, which then stays as the result.
    if (duk_is_object(c, -1)) {
      duk_get_prop_string(c, -1, "value");
      duk_remove(c, -2);
    }
  });
}

// Negative levels count from the innermost call, which is -1; a level that does not exist gives
// undefined.
void InspectCall(duk_context* ctx, duk_int_t level) {
  Protected(ctx, 0, [level](duk_context* c) { duk_inspect_callstack_entry(c, level); });
}

void GetIndex(duk_context* ctx, duk_idx_t array, duk_uarridx_t index) {
  const duk_idx_t target = Absolute(ctx, array);
  Protected(ctx, 0, [target, index](duk_context* c) { duk_get_prop_index(c, target, index); });
}

duk_size_t GetLength(duk_context* ctx, duk_idx_t array) {
  const duk_idx_t target = Absolute(ctx, array);
  duk_size_t length = 0;
  // The length leaves through the reference, as a plain number that needs no destructor.
  Protected(ctx, 0, [target, &length](duk_context* c) {
    length = duk_get_length(c, target);
    duk_push_undefined(c);
  });
  duk_pop(ctx);
  return length;
}

// Leaves an enumerator on the stack for NextItem, and the caller has to pop it. It visits existing
// items only, in ascending order: an array with one item at 100000 takes one step, not 100001.
void EnumerateItems(duk_context* ctx, duk_idx_t array) {
  const duk_idx_t target = Absolute(ctx, array);
  Protected(ctx, 0, [target](duk_context* c) {
    duk_enum(c, target, DUK_ENUM_OWN_PROPERTIES_ONLY | DUK_ENUM_ARRAY_INDICES_ONLY | DUK_ENUM_SORT_ARRAY_INDICES);
  });
}

// True with the item's value on top, or false with nothing pushed and index set to 0.
bool NextItem(duk_context* ctx, duk_idx_t enumerator, duk_uarridx_t& index) {
  const duk_idx_t target = Absolute(ctx, enumerator);
  bool more = false;
  duk_uarridx_t at = 0;
  // Leaves the value, or undefined at the end (dropped then).
  Protected(ctx, 0, [target, &more, &at](duk_context* c) {
    // Pushes the key and above it the value; fetching the value may run a getter, which can change
    // the array.
    more = duk_next(c, target, 1) != 0;
    if (!more) {
      duk_push_undefined(c);
      return;
    }
    // Keys are strings, so "7" becomes 7. An array index always fits into 32 bits.
    at = static_cast<duk_uarridx_t>(duk_to_uint32(c, -2));
    duk_remove(c, -2);
  });
  if (!more) duk_pop(ctx);
  index = at;
  return more;
}

void PushOwnKeys(duk_context* ctx, duk_idx_t object) {
  const duk_idx_t target = Absolute(ctx, object);
  Protected(ctx, 0, [target](duk_context* c) {
    duk_push_array(c);
    duk_enum(c, target, DUK_ENUM_OWN_PROPERTIES_ONLY);
    // In the loop the key is on top, the enumerator at -2 and the array at -3; each put pops the
    // key. Only enumerable keys are listed.
    duk_uarridx_t count = 0;
    while (duk_next(c, -1, 0)) duk_put_prop_index(c, -3, count++);
    duk_pop(c);
  });
}

namespace {
// Defines `key` on the object at `object` by `flags`, its value or getter being on top (popped).
void Define(duk_context* ctx, duk_idx_t object, const char* key, duk_uint_t flags) {
  const duk_idx_t target = Absolute(ctx, object);
  Protected(ctx, 1, [target, key, flags](duk_context* c) {
    duk_push_string(c, key);
    // The engine wants the key below the value or getter, which was on the stack first.
    duk_insert(c, -2);
    duk_def_prop(c, target, flags);
    duk_push_undefined(c);
  });
  duk_pop(ctx);
}
}  // namespace

// Takes the getter function on top. Scripts see the property in enumerations but can neither
// delete nor redefine it.
void DefineGetter(duk_context* ctx, duk_idx_t object, const char* key) {
  Define(ctx, object, key, DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_SET_ENUMERABLE | DUK_DEFPROP_CLEAR_CONFIGURABLE);
}

// Assignment cannot change the value, but the property stays configurable, so a script may still
// delete or redefine it. It is missing from PushOwnKeys, as it is not enumerable.
void DefineConstant(duk_context* ctx, duk_idx_t object, const char* key) {
  Define(ctx, object, key,
         DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_CLEAR_WRITABLE | DUK_DEFPROP_CLEAR_ENUMERABLE |
             DUK_DEFPROP_SET_CONFIGURABLE);
}

void DefineValue(duk_context* ctx, duk_idx_t object, const char* key) {
  Define(
      ctx, object, key,
      DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_CLEAR_ENUMERABLE | DUK_DEFPROP_SET_CONFIGURABLE);
}

namespace {
// Runs `attach` (which consumes the value on top) on `object` under a catchpoint.
void AttachTopTo(duk_context* ctx, duk_idx_t object, void (*attach)(duk_context*, duk_idx_t)) {
  const duk_idx_t target = Absolute(ctx, object);
  // The function must consume the value on top; a plain function pointer leaves nothing to destroy
  // if it raises an error.
  Protected(ctx, 1, [target, attach](duk_context* c) {
    attach(c, target);
    duk_push_undefined(c);
  });
  duk_pop(ctx);
}
}  // namespace

namespace {
// The engine keeps an object's finalizer under this internal key.
constexpr const char* kFinalizerKey =
    "\x82"
    "Finalizer";

void SetFixedFinalizer(duk_context* ctx, duk_idx_t object) {
  // The finalizer is set first, because the property is made read-only right after.
  duk_set_finalizer(ctx, object);
  duk_push_string(ctx, kFinalizerKey);
  // Passes no value, so only the attributes change and the finalizer stays. Scripts can then no
  // longer replace or remove it.
  duk_def_prop(ctx, object, DUK_DEFPROP_CLEAR_WRITABLE | DUK_DEFPROP_CLEAR_CONFIGURABLE);
}
}  // namespace

void SetFinalizer(duk_context* ctx, duk_idx_t object) { AttachTopTo(ctx, object, &SetFixedFinalizer); }

std::string ToText(duk_context* ctx, duk_idx_t index) {
  const duk_idx_t source = Absolute(ctx, index);
  Protected(ctx, 0, [source](duk_context* c) {
    // Conversion works in place, so it is done on a copy and the caller's value keeps its type. It
    // may run a script's toString, and a symbol raises an error.
    duk_dup(c, source);
    duk_to_string(c, -1);
  });
  duk_size_t size = 0;
  const char* data = duk_get_lstring(ctx, -1, &size);
  // Copied before the pop, since the engine's buffer is only valid while the string is reachable.
  // The explicit size keeps embedded null characters.
  std::string text(data ? data : "", data ? size : 0);
  duk_pop(ctx);
  return text;
}

// For an error object it gives the message without the name: new Error('x') gives "x", not "Error:
// x". Scripts can throw any value, so others are converted whole.
std::string ErrorText(duk_context* ctx, duk_idx_t index) {
  const duk_idx_t source = Absolute(ctx, index);
  if (!duk_is_error(ctx, source)) return ToText(ctx, source);
  GetProperty(ctx, source, "message");
  std::string text = ToText(ctx, -1);
  duk_pop(ctx);
  return text;
}

}  // namespace qexhost::engine
