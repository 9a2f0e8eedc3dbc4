/*
 * Answers entity, group and tooltip queries in one order: the maps filled by the setters, then the
 * document's QEX content, then false or a default. The content is looked up anew whenever a query
 * needs it, so one replaced in the document takes effect at once. The document must outlive the
 * queries made here.
 */
#include "TarvCore/Renderer3D.h"

#include "TarvCore/AContent.h"
#include "TarvCore/Document.h"
#include "TarvCore/LogText.h"

namespace TarvCore {

namespace {

/// What the shown document's QEX content answers, or null.
const AContent* ShownContent(const Document* document) {
  return document != nullptr ? document->GetContent(ContentType::QEX) : nullptr;
}

}  // namespace

Renderer3D::Renderer3D(SharedCallLog log, const Document* document)
    : m_log(log ? std::move(log) : std::make_shared<CallLog>()), m_document(document) {}
Renderer3D::~Renderer3D() = default;

bool Renderer3D::EntityToRenderId(const ZOLVizCore::EntityId& entity, ZOLVizCore::RenderId& renderId) {
  m_log->Add("Renderer3D::EntityToRenderId(" + detail::IdText(entity) + ")");
  const auto found = m_entities.find(entity);
  if (found == m_entities.end()) {
    const AContent* content = ShownContent(m_document);
    // Without a content the result is false and renderId keeps the caller's value.
    return content != nullptr && content->FindRenderIdOfEntity(entity, renderId);
  }
  renderId = found->second;
  return true;
}

bool Renderer3D::GetRelatedRenderIds(const ZOLVizCore::RenderId& renderId, std::vector<ZOLVizCore::RenderId>& related) {
  m_log->Add("Renderer3D::GetRelatedRenderIds(" + detail::IdText(renderId) + ")");
  const auto found = m_related.find(renderId);
  if (found != m_related.end()) {
    // An empty registered group ends the search: the content is not asked, and related stays as it
    // was.
    if (found->second.empty()) return false;
    related = found->second;
    return true;
  }
  // Comes after the map lookup, so a group registered under an empty id is still returned.
  if (!renderId.IsValid()) return false;
  const AContent* content = ShownContent(m_document);
  if (content != nullptr && content->FindRelatedRenderIds(renderId, related)) return true;
  // Replaces whatever the list held, so an ungrouped id 7 gives a list with 7 as its one element.
  related.assign(1, renderId);
  return true;
}

std::wstring Renderer3D::GetTooltip(const ZOLVizCore::RenderId& renderId) {
  m_log->Add("Renderer3D::GetTooltip(" + detail::IdText(renderId) + ")");
  const auto found = m_tooltips.find(renderId);
  // A registered tooltip wins even when its text is empty.
  if (found != m_tooltips.end()) return found->second;
  std::wstring shown;
  const AContent* content = ShownContent(m_document);
  if (content != nullptr && content->FindTooltip(renderId, shown)) return shown;
  // Reached when neither the map nor the content has a text: id 7 gives "RenderId 7".
  return L"RenderId " + (renderId.IsValid() ? std::to_wstring(renderId.GetValue()) : std::wstring(L"-"));
}

void Renderer3D::MapEntity(const ZOLVizCore::EntityId& entity, const ZOLVizCore::RenderId& renderId) {
  m_entities[entity] = renderId;
}

void Renderer3D::SetRelatedRenderIds(const ZOLVizCore::RenderId& renderId, std::vector<ZOLVizCore::RenderId> related) {
  m_related[renderId] = std::move(related);
}

void Renderer3D::SetTooltip(const ZOLVizCore::RenderId& renderId, const std::wstring& tooltip) {
  m_tooltips[renderId] = tooltip;
}

CallLog& Renderer3D::GetCallLog() { return *m_log; }

}  // namespace TarvCore
