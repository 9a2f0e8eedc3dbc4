#pragma once
/// The one boundary between C++ and the script engine. The engine raises script errors by
/// long-jumping, C++ by exceptions, and neither may cross the other's frames:
/// - C++ code reaches an engine operation that can raise a script error only through
///   Protected, which runs it under the engine's catchpoint and turns a failure into a
///   PendingScriptError exception;
/// - every native function is NativeFunction<Body>: Body runs inside one try block, and the
///   script error is raised only after Body's frame and all its locals are gone.
#include <string_view>
#include <type_traits>
#include <utility>

#include <duktape.h>

namespace qexhost::engine {

/// Thrown when a protected operation failed. The script error waits in the heap stash until
/// the running native function returns and raises it again. Deliberately no std::exception,
/// so that no handler for those swallows it on the way out.
struct PendingScriptError {};

/// Makes room for `count` more values on the value stack; throws std::runtime_error when the
/// engine has none (never a script error: the check does not long-jump).
void Reserve(duk_context* ctx, duk_idx_t count);

/// Stashes the error value on top of the stack and throws PendingScriptError.
[[noreturn]] void RaisePending(duk_context* ctx);

namespace detail {
// noexcept: an exception may not unwind through the engine's frames; one that escapes the
// operation ends the program here instead.
template <class Op>
duk_ret_t RunOperation(duk_context* ctx, void* operation) noexcept {
  (*static_cast<Op*>(operation))(ctx);
  return 1;
}
}  // namespace detail

/// Runs `operation(ctx)` under a catchpoint; it takes the `nargs` topmost values and must
/// leave exactly one value on top, which then replaces them. False when it raised a script
/// error; the error value is then on top instead. The operation must not throw and must not
/// hold an object with a destructor across an engine call: a script error long-jumps out of it.
template <class Op>
bool TryProtected(duk_context* ctx, duk_idx_t nargs, Op&& operation) {
  using O = std::remove_reference_t<Op>;
  Reserve(ctx, 8);
  void* data = const_cast<void*>(static_cast<const void*>(&operation));
  return duk_safe_call(ctx, &detail::RunOperation<O>, data, nargs, 1) == DUK_EXEC_SUCCESS;
}

/// TryProtected, raising PendingScriptError when the operation failed.
template <class Op>
void Protected(duk_context* ctx, duk_idx_t nargs, Op&& operation) {
  if (!TryProtected(ctx, nargs, std::forward<Op>(operation))) RaisePending(ctx);
}

/// The body of a native function: reads its arguments, leaves its result on top (nothing
/// pushed means undefined) and reports failures by exceptions.
using Body = void (*)(duk_context*);

/// Makes `text` the result of the running native function, as engine text: it is pushed once
/// the body has returned, when a failure of the push (for want of memory) can skip nothing of
/// the body, so that it needs no catchpoint of its own. The body's last act: it pushes nothing
/// after it.
void ReturnWideText(duk_context* ctx, std::wstring_view text);

namespace detail {
/// Runs the body; true with its result on top or waiting (ReturnWideText), false with the
/// script error on top.
bool RunBody(duk_context* ctx, Body body) noexcept;
/// Pushes the result that the body left waiting, if any. It may raise a script error.
void PushWaitingResult(duk_context* ctx);
}  // namespace detail

/// The engine-facing native function of `B`. A C++ exception becomes a script Error with the
/// exception's message; a script error from a protected operation passes on unchanged.
template <Body B>
duk_ret_t NativeFunction(duk_context* ctx) {
  if (!detail::RunBody(ctx, B)) return duk_throw(ctx);
  detail::PushWaitingResult(ctx);
  return 1;
}

}  // namespace qexhost::engine
