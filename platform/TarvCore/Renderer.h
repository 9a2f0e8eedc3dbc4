#pragma once
/// The session's renderer: which render elements are active, and redraws.
#include <set>

#include "PlatformExport.h"
#include "TarvCore/CallLog.h"
#include "ZOLVizCore/RenderId.h"

namespace TarvCore {

/// Keeps the set of active render ids (activated captures and views) and logs its calls.
class TARV_PLATFORM_API Renderer {
 public:
  explicit Renderer(SharedCallLog log = nullptr);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  virtual ~Renderer();

  /// True when the render id is active. Logs "Renderer::IsActive(<id>)".
  virtual bool IsActive(const ZOLVizCore::RenderId& id);
  /// Logs "Renderer::Redraw" and counts the redraws.
  virtual void Redraw();

  /// Marks a render id active or inactive (the activation of captures and views does so).
  void SetActive(const ZOLVizCore::RenderId& id, bool active);
  int GetRedrawCount() const;
  CallLog& GetCallLog();

 private:
  SharedCallLog m_log;
  std::set<ZOLVizCore::RenderId> m_active;
  int m_redraws = 0;
};

}  // namespace TarvCore
