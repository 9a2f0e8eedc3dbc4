/*
 * Builds the script-facing object by pushing each value or native function and then popping it
 * into a named property. The functions keep no state of their own: they act on the process-wide
 * session manager and the scratch folder, so a change made through one call is seen by later ones.
 * Bad arguments are reported by throwing C++ exceptions inside functions wrapped by
 * engine::NativeFunction.
 */
#include "HostObject.h"

#include <stdexcept>
#include <string>

#include "EngineBoundary.h"
#include "EngineOps.h"
#include "HostFolders.h"
#include "PickRays.h"
#include "TarvCore/Session.h"
#include "TarvCore/SessionMgr.h"
#include "TextEncoding.h"

namespace qexhost {

namespace {
void OpenSession(duk_context*) { TarvCore::SessionMgr::Instance().OpenSession(); }
void CloseSession(duk_context*) { TarvCore::SessionMgr::Instance().CloseSession(); }

// Reading empties the log, so that each read shows what happened since the one before. The
// log keeps only its latest entries: the array's `dropped` tells how many older ones it lost.
void SessionCalls(duk_context* ctx) {
  engine::PushNewArray(ctx);
  // The cast gives null without a session or for one of another type; the script then gets an
  // empty array whose `dropped` is 0.
  auto* session = dynamic_cast<TarvCore::Session*>(TarvCore::SessionMgr::Instance().GetCurrentSession());
  std::size_t dropped = 0;
  if (session) {
    TarvCore::CallLog& log = session->GetCallLog();
    // Entries and the dropped count are both taken before Clear, and the entries are copied
    // because they are pushed only after the log is emptied.
    const std::vector<std::string> entries = log.Entries();
    dropped = log.Dropped();
    log.Clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      engine::PushText(ctx, entries[i]);
      // The text is on top and the array just below it, hence -2; the pop leaves the array on top
      // for the next round.
      engine::PutIndex(ctx, -2, static_cast<duk_uarridx_t>(i));
    }
  }
  duk_push_number(ctx, static_cast<duk_double_t>(dropped));
  engine::PutProperty(ctx, -2, "dropped");
}

void DefaultInputDirectory(duk_context* ctx) {
  engine::PushWideText(ctx, TarvCore::SessionMgr::Instance().GetDefaultInputDirectory());
}

void SetDefaultInputDirectory(duk_context* ctx) {
  // Duktape represents symbols as strings internally, so duk_is_string accepts them and they need
  // their own test. A call without arguments also ends here, since the declared count of 1 makes
  // index 0 undefined.
  if (!duk_is_string(ctx, 0) || duk_is_symbol(ctx, 0))
    throw std::invalid_argument("Host.setDefaultInputDirectory: the directory must be a text");
  duk_size_t size = 0;
  const char* data = duk_get_lstring(ctx, 0, &size);
  TarvCore::SessionMgr::Instance().SetDefaultInputDirectory(FromUtf8(std::string_view(data, size)));
}

void TempDirectory(duk_context* ctx) { engine::PushWideText(ctx, ScratchFolder()); }

void PutFunction(duk_context* ctx, duk_idx_t host, const char* name, duk_c_function function, duk_idx_t nargs) {
  engine::PushFunction(ctx, function, nargs);
  engine::PutProperty(ctx, host, name);
}
}  // namespace

void PushHostObject(duk_context* ctx, const std::vector<std::string>& args) {
  engine::PushNewObject(ctx);
  // An absolute index keeps naming the object while values are pushed above it; a relative one
  // would shift.
  const duk_idx_t host = duk_get_top(ctx) - 1;
  engine::PushNewArray(ctx);
  for (std::size_t i = 0; i < args.size(); ++i) {
    engine::PushText(ctx, args[i]);
    engine::PutIndex(ctx, -2, static_cast<duk_uarridx_t>(i));
  }
  engine::PutProperty(ctx, host, "args");
  engine::PushFunction(ctx, &engine::NativeFunction<&OpenSession>, 0);
  engine::PutProperty(ctx, host, "openSession");
  engine::PushFunction(ctx, &engine::NativeFunction<&CloseSession>, 0);
  engine::PutProperty(ctx, host, "closeSession");
  PutFunction(ctx, host, "sessionCalls", &engine::NativeFunction<&SessionCalls>, 0);
  PutFunction(ctx, host, "defaultInputDirectory", &engine::NativeFunction<&DefaultInputDirectory>, 0);
  PutFunction(ctx, host, "setDefaultInputDirectory", &engine::NativeFunction<&SetDefaultInputDirectory>, 1);
  PutFunction(ctx, host, "tempDirectory", &engine::NativeFunction<&TempDirectory>, 0);
  // With DUK_VARARGS the stack holds just the arguments passed, neither padded with undefined nor
  // cut to a fixed count.
  engine::PushFunction(ctx, &engine::NativeFunction<&SetSessionPickRay>, DUK_VARARGS);
  engine::PutProperty(ctx, host, "setPickRay");
}

}  // namespace qexhost
