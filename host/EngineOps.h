#pragma once
/// The engine operations that can raise a script error (they allocate, or may run script
/// code through getters and coercions), each run through engine::Protected so that C++ code
/// can call them freely. Indices may be relative; they are made absolute first.
#include <string>
#include <string_view>

#include <duktape.h>

namespace qexhost::engine {

/// Pushes bytes from outside (UTF-8, else Latin-1) as engine text (TextEncoding.h).
void PushText(duk_context* ctx, std::string_view bytes);
/// Pushes text that is engine text already (read from the engine, or ASCII) as it is.
void PushEngineText(duk_context* ctx, std::string_view text);
void PushWideText(duk_context* ctx, std::wstring_view text);
void PushNewObject(duk_context* ctx);
void PushNewArray(duk_context* ctx);
/// Pushes a new object whose prototype is the object at heap pointer `prototype`, which must be
/// reachable.
void PushObjectWithPrototype(duk_context* ctx, void* prototype);
/// Pushes a native function taking `nargs` arguments (DUK_VARARGS for any number).
void PushFunction(duk_context* ctx, duk_c_function function, duk_idx_t nargs);

/// Pops the value on top into property `key` of the object at `object`. Keys are engine
/// text (ASCII names, engine strings, or the host's hidden keys).
void PutProperty(duk_context* ctx, duk_idx_t object, std::string_view key);
/// Pops the value on top into item `index` of the array at `array`.
void PutIndex(duk_context* ctx, duk_idx_t array, duk_uarridx_t index);
/// Pushes property `key` of the value at `object`.
void GetProperty(duk_context* ctx, duk_idx_t object, std::string_view key);
/// Pushes the value of the own data property `key` of the object at `object`; undefined when it
/// has none there or an accessor: no script code runs (no getter, no proxy trap).
void GetOwnValue(duk_context* ctx, duk_idx_t object, std::string_view key);
/// Pushes the engine's record of the call at `level` of the call stack (-1 the running function:
/// its function, pc and lineNumber), or undefined beyond the stack's bottom.
void InspectCall(duk_context* ctx, duk_int_t level);
/// Pushes item `index` of the value at `array`.
void GetIndex(duk_context* ctx, duk_idx_t array, duk_uarridx_t index);
/// The length of the array at `array`.
duk_size_t GetLength(duk_context* ctx, duk_idx_t array);
/// Pushes an enumerator of the own items of the array at `array`, in index order.
void EnumerateItems(duk_context* ctx, duk_idx_t array);
/// Advances the enumerator at `enumerator`: false at the end; else the item's value is pushed
/// and `index` receives its index.
bool NextItem(duk_context* ctx, duk_idx_t enumerator, duk_uarridx_t& index);
/// Pushes an array of the own enumerable property names of the object at `object`.
void PushOwnKeys(duk_context* ctx, duk_idx_t object);
/// Defines a read-only accessor `key` on the object at `object`, the getter being on top (popped).
void DefineGetter(duk_context* ctx, duk_idx_t object, const char* key);
/// Defines a read-only, non-enumerable `key` on the object at `object`, the value being on
/// top (popped).
void DefineConstant(duk_context* ctx, duk_idx_t object, const char* key);
/// Defines a writable, configurable, non-enumerable own `key` on the object at `object`, as
/// the engine keeps its own such properties, the value being on top (popped).
void DefineValue(duk_context* ctx, duk_idx_t object, const char* key);
/// Sets the finalizer of the object at `object` to the function on top (popped), for good: a
/// script cannot replace it (Duktape.fin(object, other) fails).
void SetFinalizer(duk_context* ctx, duk_idx_t object);

/// String(value) of the value at `index`, as engine text (EngineTextToUtf8 for the console).
std::string ToText(duk_context* ctx, duk_idx_t index);
/// The message of a script error value: its "message" for an Error, else String(value).
std::string ErrorText(duk_context* ctx, duk_idx_t index);

}  // namespace qexhost::engine
