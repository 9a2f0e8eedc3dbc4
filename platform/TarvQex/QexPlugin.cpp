/*
 * Registers the document loader through a function-local static, whose initializer runs once even
 * with concurrent first calls.
 */
#include "TarvQex/QexPlugin.h"

#include <memory>

#include "TarvCore/SessionMgr.h"
#include "TarvQex/QexDocumentLoader.h"

namespace Tarv::Qex {

void RegisterQexPlugin() {
  static TarvCore::AContentLoader* const loader =
      TarvCore::SessionMgr::Instance().RegisterContentLoader(std::make_unique<QexDocumentLoader>());
  static_cast<void>(loader);
}

}  // namespace Tarv::Qex
