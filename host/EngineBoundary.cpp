#include "EngineBoundary.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "TextEncoding.h"
#include "ZOLCommandsInfra/VORError.h"

namespace qexhost::engine {

namespace {

// The stash key of the script error between RaisePending and the end of the native function.
constexpr const char* kPendingKey = "qexPendingError";

// Moves the value on top into the stash; leaves undefined.
duk_ret_t StashPending(duk_context* ctx, void*) {
  duk_push_heap_stash(ctx);
  duk_dup(ctx, -2);
  duk_put_prop_string(ctx, -2, kPendingKey);
  duk_pop_2(ctx);
  duk_push_undefined(ctx);
  return 1;
}

// Pushes the stashed error and clears the slot.
duk_ret_t TakePending(duk_context* ctx, void*) {
  duk_push_heap_stash(ctx);
  duk_get_prop_string(ctx, -1, kPendingKey);
  duk_push_undefined(ctx);
  duk_put_prop_string(ctx, -3, kPendingKey);
  duk_remove(ctx, -2);
  return 1;
}

// The message as engine text, `message` pointing to it as a std::string.
duk_ret_t PushError(duk_context* ctx, void* message) {
  duk_push_error_object_raw(ctx, DUK_ERR_ERROR, nullptr, 0, "%s", static_cast<const std::string*>(message)->c_str());
  return 1;
}

// Messages reach the script cut as the framework's translating callers cut them.
constexpr std::size_t kMaxMessageLength = 2010;

// The message of a caught exception as engine text, cut to its first kMaxMessageLength
// characters; never throws.
std::string ExceptionText() noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& e) {
      return ToEngineText(CutText(FromOutsideBytes(e.what()), kMaxMessageLength));
    } catch (const VORError*) {
      return "a VORError was thrown";
    } catch (...) {
      return "an exception of unknown type was thrown";
    }
  } catch (...) {
    return std::string();
  }
}

// The text that a body left as its result, waiting for the body to return. One at a time: a
// body sets it last and its native function pushes it right after, before any script runs.
struct WaitingText {
  std::string bytes;
  bool waiting = false;
};

WaitingText& Waiting() {
  static WaitingText text;
  return text;
}

// Texts longer than this give their memory back once pushed.
constexpr std::size_t kKeptTextCapacity = 4096;

}  // namespace

void ReturnWideText(duk_context* ctx, std::wstring_view text) {
  Reserve(ctx, 1);
  WaitingText& result = Waiting();
  // Into the kept buffer, which the encoding fills with the leading ASCII byte for byte.
  result.bytes.clear();
  AppendEngineText(text, result.bytes);
  result.waiting = true;
}

void Reserve(duk_context* ctx, duk_idx_t count) {
  if (!duk_check_stack(ctx, count)) throw std::runtime_error("script value stack exhausted");
}

void RaisePending(duk_context* ctx) {
  Reserve(ctx, 4);
  const bool stashed = duk_safe_call(ctx, &StashPending, nullptr, 1, 1) == DUK_EXEC_SUCCESS;
  duk_pop(ctx);
  if (!stashed) throw std::runtime_error("out of memory while raising a script error");
  throw PendingScriptError{};
}

namespace detail {

bool RunBody(duk_context* ctx, Body body) noexcept {
  const duk_idx_t entryTop = duk_get_top(ctx);
  bool pending = false;
  std::string message;
  try {
    body(ctx);
    if (duk_get_top(ctx) > entryTop || Waiting().waiting) return true;
    Reserve(ctx, 1);
    duk_push_undefined(ctx);
    return true;
  } catch (const PendingScriptError&) {
    pending = true;
  } catch (...) {
    message = ExceptionText();
  }
  Waiting().waiting = false;
  // Everything the body held is destroyed by now; only the error is left to raise. Dropping
  // what the body left on the stack gives back the room that the engine granted this native
  // function at entry, so the calls below cannot fail for want of stack. Should raising the
  // error fail for want of memory, the engine's own error is on top and is raised instead.
  duk_set_top(ctx, entryTop);
  if (pending) {
    duk_safe_call(ctx, &TakePending, nullptr, 0, 1);
  } else {
    duk_safe_call(ctx, &PushError, &message, 0, 1);
  }
  return false;
}

void PushWaitingResult(duk_context* ctx) {
  WaitingText& result = Waiting();
  if (!result.waiting) return;
  result.waiting = false;
  // The room was reserved by ReturnWideText; a failure here long-jumps out of this frame,
  // which holds nothing to destroy.
  duk_push_lstring(ctx, result.bytes.data(), result.bytes.size());
  if (result.bytes.capacity() > kKeptTextCapacity) std::string().swap(result.bytes);
}

}  // namespace detail

}  // namespace qexhost::engine
