#include "ErrorCreation.h"

#include "EngineBoundary.h"
#include "EngineOps.h"
#include "MemberHints.h"

namespace qexhost {

namespace {

// Hidden key of the frames recorded for an error: scripts cannot reach it.
constexpr const char* kFramesKey =
    "\xFF"
    "qexFrames";

// As many calls as the engine's own traceback shows.
constexpr duk_int_t kTracedCalls = 10;

// The engine text of the value on top, or `otherwise` when it is no string; pops it.
std::string PopText(duk_context* ctx, const char* otherwise) {
  duk_size_t size = 0;
  const char* data = duk_is_string(ctx, -1) ? duk_get_lstring(ctx, -1, &size) : nullptr;
  std::string text = data ? std::string(data, size) : std::string(otherwise);
  duk_pop(ctx);
  return text;
}

struct Call {
  bool script = false;  // an ECMAScript function: the rest is known only for those
  std::string name;
  std::string file;
  int line = 0;
};

// The call at `level` of the call stack; false beyond its bottom. Names and files are read from
// the functions' own data properties, so that no script code runs here.
bool InspectCall(duk_context* ctx, duk_int_t level, Call& call) {
  engine::InspectCall(ctx, level);
  const duk_idx_t entry = duk_get_top(ctx) - 1;
  if (!duk_is_object(ctx, entry)) {
    duk_pop(ctx);
    return false;
  }
  engine::GetProperty(ctx, entry, "function");
  call.script = duk_is_ecmascript_function(ctx, -1) != 0;
  if (call.script) {
    engine::GetOwnValue(ctx, -1, "name");
    call.name = PopText(ctx, "[anon]");
    if (call.name.empty()) call.name = "[anon]";
    engine::GetOwnValue(ctx, -1, "fileName");
    call.file = PopText(ctx, "");
    engine::GetProperty(ctx, entry, "lineNumber");
    call.line = duk_get_int(ctx, -1);
  }
  duk_set_top(ctx, entry);
  return true;
}

void Augment(duk_context* ctx) {
  if (!duk_is_error(ctx, 0)) return;
  engine::GetOwnValue(ctx, 0, kFramesKey);
  const bool augmented = !duk_is_undefined(ctx, -1);
  duk_pop(ctx);
  if (augmented) return;

  // Level -1 is this hook, -2 what made the error.
  std::string frames;
  Call maker;
  for (duk_int_t level = -2;; --level) {
    Call call;
    if (!InspectCall(ctx, level, call)) break;
    if (level < -1 - kTracedCalls) {
      frames += "\n    ...";  // the calls beyond are left out
      break;
    }
    if (call.script) frames += "\n    at " + call.name + " (" + call.file + ":" + std::to_string(call.line) + ")";
    if (level == -2) maker = call;
  }
  engine::PushEngineText(ctx, frames);
  engine::PutProperty(ctx, 0, kFramesKey);
  if (!maker.script) return;

  duk_push_int(ctx, maker.line);
  engine::DefineValue(ctx, 0, "lineNumber");
  engine::GetOwnValue(ctx, 0, "message");
  const std::string message = PopText(ctx, "");
  const std::string hint = MissingMemberHint(ctx, message, maker.file, maker.line);
  if (hint.empty()) return;
  engine::PushEngineText(ctx, message + hint);
  engine::DefineValue(ctx, 0, "message");
}

// Duktape.errCreate(error): answers the error it was given, augmented as far as that went; a
// failure on the way leaves the rest of it as the engine made it.
void ErrorHook(duk_context* ctx) {
  const duk_idx_t top = duk_get_top(ctx);
  try {
    Augment(ctx);
  } catch (...) {
    // Swallowed: an error raised by the hook would replace the one the script is to see.
  }
  duk_set_top(ctx, top);
  duk_dup(ctx, 0);
}

}  // namespace

void InstallErrorHook(duk_context* ctx) {
  engine::Reserve(ctx, 2);
  duk_push_global_object(ctx);
  engine::GetProperty(ctx, -1, "Duktape");
  engine::PushFunction(ctx, &engine::NativeFunction<&ErrorHook>, 1);
  engine::PutProperty(ctx, -2, "errCreate");
  duk_pop_2(ctx);
}

std::string RecordedFrames(duk_context* ctx, duk_idx_t index) {
  if (!duk_is_object(ctx, index)) return std::string();
  engine::GetOwnValue(ctx, index, kFramesKey);
  return PopText(ctx, "");
}

}  // namespace qexhost
