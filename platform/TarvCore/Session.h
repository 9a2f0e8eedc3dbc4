#pragma once
/// The host's session: a document, a renderer, a 3D renderer for QEX content and a 3D view.
#include <memory>
#include <optional>
#include <utility>

#include "TarvCore/ASession.h"
#include "TarvCore/CallLog.h"

namespace TarvCore {

/// Every call it receives is logged ("Session::<Operation>") in the log that its renderers,
/// view, camera and scene share. The setters let tests and hosts shape what it hands out.
class TARV_PLATFORM_API Session : public ASession {
 public:
  Session();
  ~Session() override;

  TarvCore::Document* Document() override;
  void PrepareContentLoad() override;
  bool LoadContent(AContentLoader* loader, const std::wstring& fileName, std::wstring& error, void* options) override;
  bool RefreshDisplay() override;
  void UpdateVisibility() override;
  void RefreshAnnotationViews() override;
  void ClearSelection() override;
  void SelectEntities(const std::vector<ZOLVizCore::EntityId>& entities) override;
  void Highlight(const ZOLVizCore::RenderId& renderId) override;
  bool FillPickRay(ZOLVizCore::Ray& ray, bool interactive) override;
  void PrintMessage(const std::wstring& text, const MessageType& type) override;
  Renderer* GetRenderer() override;
  /// The 3D renderer for the QEX kind; null for every other kind.
  Renderer3D* Get3DRenderer(const ContentType& kind) override;
  ZOLVizCore::IView3D* GetView3D() override;

  /// The log shared by the session and its objects.
  CallLog& GetCallLog();
  const SharedCallLog& GetSharedCallLog() const;

  /// What RefreshDisplay answers (true unless set).
  void SetRefreshDisplayResult(bool result);
  /// The ray that FillPickRay gives; none: it answers false.
  void SetInteractivePickRay(std::optional<ZOLVizCore::Ray> ray);
  /// Replace what the session hands out; null takes the object away.
  void SetRenderer(std::unique_ptr<Renderer> renderer);
  void Set3DRenderer(std::unique_ptr<Renderer3D> renderer);
  void SetView3D(std::unique_ptr<ZOLVizCore::IView3D> view);

  const std::vector<ZOLVizCore::EntityId>& GetSelection() const;
  const std::vector<ZOLVizCore::RenderId>& GetHighlighted() const;
  const std::vector<std::pair<std::wstring, MessageType>>& GetMessages() const;

 private:
  SharedCallLog m_log;
  std::unique_ptr<TarvCore::Document> m_document;
  std::unique_ptr<Renderer> m_renderer;
  std::unique_ptr<Renderer3D> m_renderer3D;
  std::unique_ptr<ZOLVizCore::IView3D> m_view;
  std::optional<ZOLVizCore::Ray> m_pickRay;
  std::vector<ZOLVizCore::EntityId> m_selection;
  std::vector<ZOLVizCore::RenderId> m_highlighted;
  std::vector<std::pair<std::wstring, MessageType>> m_messages;
  bool m_refreshResult = true;
};

}  // namespace TarvCore
