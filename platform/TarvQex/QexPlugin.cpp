#include "TarvQex/QexPlugin.h"

#include "TarvCore/SessionMgr.h"
#include "TarvQex/QexDocumentLoader.h"

#include <memory>

namespace Tarv::Qex {

void RegisterQexPlugin()
{
    static TarvCore::AContentLoader* const loader =
        TarvCore::SessionMgr::Instance().RegisterContentLoader(std::make_unique<QexDocumentLoader>());
    static_cast<void>(loader);
}

} // namespace Tarv::Qex
