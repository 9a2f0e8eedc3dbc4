#include "HostObject.h"

#include "EngineBoundary.h"
#include "EngineOps.h"
#include "PickRays.h"
#include "TarvCore/SessionMgr.h"

namespace qexhost {

namespace {
void OpenSession(duk_context*) { TarvCore::SessionMgr::Instance().OpenSession(); }
void CloseSession(duk_context*) { TarvCore::SessionMgr::Instance().CloseSession(); }
}  // namespace

void PushHostObject(duk_context* ctx, const std::vector<std::string>& args) {
  engine::PushNewObject(ctx);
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
  engine::PushFunction(ctx, &engine::NativeFunction<&SetSessionPickRay>, DUK_VARARGS);
  engine::PutProperty(ctx, host, "setPickRay");
}

}  // namespace qexhost
