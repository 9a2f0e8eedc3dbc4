/*
 * Keeps the state common to visualization elements. Colour, hidden attribute and view ids are
 * optional: each has its own way of saying "not set", and the getters with an output parameter
 * leave it untouched when they return false.
 */
#include "ZOLVizCore/VizElement.h"

namespace ZOLVizCore {

VizElement::VizElement() = default;
VizElement::~VizElement() = default;

std::uint64_t VizElement::GetID() const { return m_id; }
void VizElement::SetID(std::uint64_t id) { m_id = id; }

std::wstring VizElement::GetVisualID() const { return m_visualId; }
void VizElement::SetVisualID(const std::wstring& visualId) { m_visualId = visualId; }

bool VizElement::HasColor() const { return m_hasColor; }
RGBAColor VizElement::GetColor() const { return m_color; }
void VizElement::SetColor(const RGBAColor& color) {
  m_color = color;
  m_hasColor = true;
}
// Alpha survives: (10, 20, 30, 128) becomes (0, 0, 0, 128).
void VizElement::ClearColor() {
  m_color.r = m_color.g = m_color.b = 0;
  m_hasColor = false;
}

// The result tells presence, not visibility: after SetHidden(false) this returns true with hidden
// set to false.
bool VizElement::GetHidden(bool& hidden) const {
  if (!m_hidden) return false;
  hidden = *m_hidden;
  return true;
}
void VizElement::SetHidden(const bool& hidden) { m_hidden = hidden; }
void VizElement::ClearHidden() { m_hidden.reset(); }

bool VizElement::GetEntityID(EntityId& id) const {
  if (!m_entityId.IsValid()) return false;
  id = m_entityId;
  return true;
}
// Passing a default-built id removes the current one.
void VizElement::SetEntityID(const EntityId& id) { m_entityId = id; }

bool VizElement::Get3DRenderID(RenderId& id) const {
  if (!m_renderId.IsValid()) return false;
  id = m_renderId;
  return true;
}
void VizElement::Set3DRenderID(const RenderId& id) { m_renderId = id; }

}  // namespace ZOLVizCore
