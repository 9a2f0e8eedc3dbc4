#pragma once
/// The document of a session: its contents by kind.
#include <map>
#include <memory>
#include <vector>

#include "PlatformExport.h"
#include "TarvCore/ContentType.h"

namespace TarvCore {

class AContent;

/// Owns at most one current content per kind. A replaced content stays alive, unreachable,
/// until the document dies with its session, so that pointers into it never dangle.
class TARV_PLATFORM_API Document {
 public:
  Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document();

  /// The content of that kind, or null.
  AContent* GetContent(const ContentType& kind) const;
  /// Makes `content` the content of its kind (null removes it); the former one is kept alive.
  AContent* SetContent(const ContentType& kind, std::unique_ptr<AContent> content);
  /// Same, under the content's own kind.
  AContent* SetContent(std::unique_ptr<AContent> content);

 private:
  std::map<ContentType, AContent*> m_contents;
  std::vector<std::unique_ptr<AContent>> m_owned;
};

}  // namespace TarvCore
