#pragma once
/// Base of the contents that a document holds, one per content kind.
#include <string>
#include <vector>

#include "PlatformExport.h"
#include "TarvCore/ContentType.h"
#include "ZOLVizCore/EntityId.h"
#include "ZOLVizCore/RenderId.h"

namespace TarvCore {

/// A content of a document.
class TARV_PLATFORM_API AContent {
 public:
  AContent();
  AContent(const AContent&) = delete;
  AContent& operator=(const AContent&) = delete;
  virtual ~AContent();

  /// The kind under which the document keeps the content.
  virtual ContentType GetContentType() const = 0;

  /// What the content shows in the 3D view, for the answers of the session's 3D renderer
  /// (Renderer3D) about the ids that nobody registered with it. Each answers false for what
  /// the content does not show; the base shows nothing.
  virtual bool FindRenderIdOfEntity(const ZOLVizCore::EntityId& entity, ZOLVizCore::RenderId& renderId) const;
  virtual bool FindRelatedRenderIds(const ZOLVizCore::RenderId& renderId,
                                    std::vector<ZOLVizCore::RenderId>& related) const;
  virtual bool FindTooltip(const ZOLVizCore::RenderId& renderId, std::wstring& tooltip) const;
};

}  // namespace TarvCore
