#pragma once
/// A session of the host: its document, loading, display, selection and messages.
#include <string>
#include <vector>

#include "PlatformExport.h"
#include "TarvCore/ContentType.h"
#include "TarvCore/MessageType.h"
#include "ZOLVizCore/EntityId.h"
#include "ZOLVizCore/Ray.h"
#include "ZOLVizCore/RenderId.h"

namespace ZOLVizCore {
class IView3D;
}

namespace TarvCore {

class AContentLoader;
class Document;
class Renderer;
class Renderer3D;

/// The session interface that commands use. TarvCore::Session is the host's implementation.
class TARV_PLATFORM_API ASession {
 public:
  ASession();
  ASession(const ASession&) = delete;
  ASession& operator=(const ASession&) = delete;
  virtual ~ASession();

  /// The session's document, never null while the session is open.
  virtual TarvCore::Document* Document() = 0;

  /// Readies the session for a load; called right before LoadContent.
  virtual void PrepareContentLoad() = 0;
  /// Loads the file with the loader into the document. False leaves a readable text in
  /// `error` and the document's contents as they were. `options` is reserved and may be null.
  virtual bool LoadContent(AContentLoader* loader, const std::wstring& fileName, std::wstring& error,
                           void* options) = 0;

  /// Redraws what changed; true when the display was refreshed.
  virtual bool RefreshDisplay() = 0;
  /// Carries hidden-state changes of the data into the display.
  virtual void UpdateVisibility() = 0;
  /// Re-evaluates which annotation views are shown.
  virtual void RefreshAnnotationViews() = 0;

  virtual void ClearSelection() = 0;
  virtual void SelectEntities(const std::vector<ZOLVizCore::EntityId>& entities) = 0;
  virtual void Highlight(const ZOLVizCore::RenderId& renderId) = 0;
  /// Fills `ray` with the interactive pick ray; false when there is none.
  virtual bool FillPickRay(ZOLVizCore::Ray& ray, bool interactive) = 0;

  /// Shows an informational text to the user.
  virtual void PrintMessage(const std::wstring& text, const MessageType& type) = 0;

  virtual Renderer* GetRenderer() = 0;
  virtual Renderer3D* Get3DRenderer(const ContentType& kind) = 0;
  virtual ZOLVizCore::IView3D* GetView3D() = 0;
};

}  // namespace TarvCore
