/*
 * Keeps two records: a map that finds the current content of each kind, and a vector that owns the
 * contents ever set, replaced ones included.
 */
#include "TarvCore/Document.h"

#include <algorithm>

#include "TarvCore/AContent.h"

namespace TarvCore {

Document::Document() = default;

Document::~Document() {
  // Contents die newest first, so that a content never outlives what came after it.
  while (!m_owned.empty()) m_owned.pop_back();
}

AContent* Document::GetContent(const ContentType& kind) const {
  const auto found = m_contents.find(kind);
  return found == m_contents.end() ? nullptr : found->second;
}

AContent* Document::SetContent(const ContentType& kind, std::unique_ptr<AContent> content) {
  // Taken before the move below, which leaves content null.
  AContent* raw = content.get();
  if (content) m_owned.push_back(std::move(content));
  if (raw == nullptr)
    m_contents.erase(kind);
  else
    m_contents[kind] = raw;
  return raw;
}

AContent* Document::SetContent(std::unique_ptr<AContent> content) {
  if (!content) return nullptr;
  // Read in its own statement, since within one call the move could empty content before its kind
  // is asked.
  const ContentType kind = content->GetContentType();
  return SetContent(kind, std::move(content));
}

}  // namespace TarvCore
