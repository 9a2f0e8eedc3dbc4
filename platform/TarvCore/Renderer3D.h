#pragma once
/// The session's 3D renderer for one content kind: entity and render ids, related ids, tooltips.
#include <map>
#include <string>
#include <vector>

#include "PlatformExport.h"
#include "TarvCore/CallLog.h"
#include "ZOLVizCore/EntityId.h"
#include "ZOLVizCore/RenderId.h"

namespace TarvCore {

class Document;

/// Maps entity ids to render ids, groups render ids that belong together and gives each render
/// id a tooltip. What is registered with it comes first; then, when it shows a document, what
/// the elements of the document's QEX content say (see docs/document-format.md, "The 3D view");
/// what neither knows it answers with false (or a default tooltip).
class TARV_PLATFORM_API Renderer3D {
 public:
  /// `document` (not owned, may be null) is the document it shows: the session's.
  explicit Renderer3D(SharedCallLog log = nullptr, const Document* document = nullptr);
  Renderer3D(const Renderer3D&) = delete;
  Renderer3D& operator=(const Renderer3D&) = delete;
  virtual ~Renderer3D();

  /// The render id registered for the entity, else that of the first shown element that carries
  /// the entity id and a render id; false when there is none.
  virtual bool EntityToRenderId(const ZOLVizCore::EntityId& entity, ZOLVizCore::RenderId& renderId);
  /// The render ids that show together with `renderId` (itself first): the registered group;
  /// for a shown view or capture, its member PMI; else the id alone. False for an empty id or
  /// an id registered as having no group.
  virtual bool GetRelatedRenderIds(const ZOLVizCore::RenderId& renderId, std::vector<ZOLVizCore::RenderId>& related);
  /// The registered tooltip; for a shown PMI, its kind and mechanical ID ("Dimension DIM-1");
  /// else "RenderId <n>" ("RenderId -" for an empty id).
  virtual std::wstring GetTooltip(const ZOLVizCore::RenderId& renderId);

  void MapEntity(const ZOLVizCore::EntityId& entity, const ZOLVizCore::RenderId& renderId);
  /// Registers the group of `renderId`; an empty group makes GetRelatedRenderIds answer false.
  void SetRelatedRenderIds(const ZOLVizCore::RenderId& renderId, std::vector<ZOLVizCore::RenderId> related);
  void SetTooltip(const ZOLVizCore::RenderId& renderId, const std::wstring& tooltip);
  CallLog& GetCallLog();

 private:
  SharedCallLog m_log;
  const Document* m_document;
  std::map<ZOLVizCore::EntityId, ZOLVizCore::RenderId> m_entities;
  std::map<ZOLVizCore::RenderId, std::vector<ZOLVizCore::RenderId>> m_related;
  std::map<ZOLVizCore::RenderId, std::wstring> m_tooltips;
};

}  // namespace TarvCore
