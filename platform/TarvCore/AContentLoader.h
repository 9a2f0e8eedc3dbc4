#pragma once
/// Base of the loaders that read a file into a session's document.
#include <string>

#include "PlatformExport.h"
#include "TarvCore/ContentType.h"

namespace TarvCore {

class ASession;

/// Reads files of some kinds (by file-name extension) into a content of one kind.
class TARV_PLATFORM_API AContentLoader {
 public:
  AContentLoader();
  AContentLoader(const AContentLoader&) = delete;
  AContentLoader& operator=(const AContentLoader&) = delete;
  virtual ~AContentLoader();

  /// The kind of content that the loader produces.
  virtual ContentType GetContentType() const = 0;
  /// True when the loader reads files of that name.
  virtual bool AcceptsFile(const std::wstring& fileName) const = 0;
  /// Reads the file into the session's document. False leaves a readable text in `error` and
  /// the document as it was.
  virtual bool Load(ASession& session, const std::wstring& fileName, std::wstring& error) = 0;
};

}  // namespace TarvCore
