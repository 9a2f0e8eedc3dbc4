/*
 * Tracks which render ids are active and logs queries and redraws; a redraw here is just a log
 * entry and a count.
 */
#include "TarvCore/Renderer.h"

#include "TarvCore/LogText.h"

namespace TarvCore {

Renderer::Renderer(SharedCallLog log) : m_log(log ? std::move(log) : std::make_shared<CallLog>()) {}
Renderer::~Renderer() = default;

bool Renderer::IsActive(const ZOLVizCore::RenderId& id) {
  m_log->Add("Renderer::IsActive(" + detail::IdText(id) + ")");
  return m_active.count(id) != 0;
}

void Renderer::Redraw() {
  m_log->Add("Renderer::Redraw");
  ++m_redraws;
}

// Leaves no log entry. Activating an id twice keeps one element, and deactivating an absent id
// changes nothing.
void Renderer::SetActive(const ZOLVizCore::RenderId& id, bool active) {
  if (active)
    m_active.insert(id);
  else
    m_active.erase(id);
}

int Renderer::GetRedrawCount() const { return m_redraws; }
CallLog& Renderer::GetCallLog() { return *m_log; }

}  // namespace TarvCore
