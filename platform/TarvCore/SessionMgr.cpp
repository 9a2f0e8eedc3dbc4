/*
 * Owns the single current session and the content loaders, and is itself created at the first call
 * of Instance. Both ways of opening a session close the current one, which invalidates pointers to
 * it. Loaders are kept in registration order and searched from the back, so a newer loader
 * overrides an older one of the same kind.
 */
#include "TarvCore/SessionMgr.h"

#include <filesystem>
#include <system_error>

#include "TarvCore/AContentLoader.h"
#include "TarvCore/FilePath.h"
#include "TarvCore/Session.h"

namespace TarvCore {

SessionMgr& SessionMgr::Instance() {
  static SessionMgr instance;
  return instance;
}

SessionMgr::SessionMgr() {
  std::error_code error;
  // With the error_code overload a failed lookup gives an empty path instead of an exception.
  m_inputDirectory = WideFromPath(std::filesystem::current_path(error));
}

// The session goes first, while the loaders and the sink still exist; by declaration order it
// would go last.
SessionMgr::~SessionMgr() { m_session.reset(); }

ASession* SessionMgr::GetCurrentSession() const { return m_session.get(); }

Session* SessionMgr::OpenSession() {
  auto session = std::make_unique<Session>();
  // Taken before the move, which empties `session`.
  Session* raw = session.get();
  OpenSession(std::move(session));
  return raw;
}

ASession* SessionMgr::OpenSession(std::unique_ptr<ASession> session) {
  CloseSession();
  m_session = std::move(session);
  return m_session.get();
}

void SessionMgr::CloseSession() { m_session.reset(); }

AContentLoader* SessionMgr::GetContentLoader(const ContentType& kind, const std::wstring& fileName) const {
  for (auto it = m_loaders.rbegin(); it != m_loaders.rend(); ++it)
    if ((*it)->GetContentType() == kind && (*it)->AcceptsFile(fileName)) return it->get();
  return nullptr;
}

AContentLoader* SessionMgr::RegisterContentLoader(std::unique_ptr<AContentLoader> loader) {
  if (!loader) return nullptr;
  m_loaders.push_back(std::move(loader));
  return m_loaders.back().get();
}

std::unique_ptr<AContentLoader> SessionMgr::UnregisterContentLoader(AContentLoader* loader) {
  for (auto it = m_loaders.begin(); it != m_loaders.end(); ++it) {
    if (it->get() == loader) {
      // Moved out before the erase, which would otherwise destroy the loader.
      std::unique_ptr<AContentLoader> removed = std::move(*it);
      m_loaders.erase(it);
      return removed;
    }
  }
  return nullptr;
}

std::wstring SessionMgr::GetDefaultInputDirectory() const { return m_inputDirectory; }
void SessionMgr::SetDefaultInputDirectory(const std::wstring& directory) { m_inputDirectory = directory; }

void SessionMgr::SetMessageSink(MessageSink sink) { m_sink = std::move(sink); }
const SessionMgr::MessageSink& SessionMgr::GetMessageSink() const { return m_sink; }

}  // namespace TarvCore
