#pragma once
/// The host's session manager: the current session, the content loaders, the input directory.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlatformExport.h"
#include "TarvCore/ContentType.h"
#include "TarvCore/MessageType.h"

namespace TarvCore {

class AContentLoader;
class ASession;
class Session;

/// One session at a time. Closing a session destroys its document with every content and
/// product structure that it ever held.
class TARV_PLATFORM_API SessionMgr {
 public:
  /// Receives every text that a session prints (for example to show it on a console).
  using MessageSink = std::function<void(const std::wstring& text, MessageType type)>;

  static SessionMgr& Instance();

  SessionMgr(const SessionMgr&) = delete;
  SessionMgr& operator=(const SessionMgr&) = delete;

  /// The current session, or null.
  ASession* GetCurrentSession() const;
  /// Closes the current session, if any, and opens a new TarvCore::Session.
  Session* OpenSession();
  /// Closes the current session, if any, and makes `session` current.
  ASession* OpenSession(std::unique_ptr<ASession> session);
  /// Closes the current session, if any.
  void CloseSession();

  /// The most recently registered loader for the kind that accepts the file name, or null.
  AContentLoader* GetContentLoader(const ContentType& kind, const std::wstring& fileName) const;
  /// Registers a loader; later registrations are asked first.
  AContentLoader* RegisterContentLoader(std::unique_ptr<AContentLoader> loader);
  /// Removes a loader and hands it back (null when it was not registered).
  std::unique_ptr<AContentLoader> UnregisterContentLoader(AContentLoader* loader);

  /// The directory that relative input file names are taken from; the working directory
  /// at first use unless set.
  std::wstring GetDefaultInputDirectory() const;
  void SetDefaultInputDirectory(const std::wstring& directory);

  void SetMessageSink(MessageSink sink);
  const MessageSink& GetMessageSink() const;

 private:
  SessionMgr();
  ~SessionMgr();

  std::unique_ptr<ASession> m_session;
  std::vector<std::unique_ptr<AContentLoader>> m_loaders;
  std::wstring m_inputDirectory;
  MessageSink m_sink;
};

}  // namespace TarvCore
