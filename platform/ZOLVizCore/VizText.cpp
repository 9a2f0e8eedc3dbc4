/*
 * Keeps a text, its font name and size, and an anchor point as plain values that setters overwrite
 * and getters copy out. The position travels through caller arrays, which must hold three doubles.
 * A new object has empty strings, size 0 and the origin as its position.
 */
#include "ZOLVizCore/VizText.h"

namespace ZOLVizCore {

VizText::VizText() = default;
VizText::~VizText() = default;
std::string VizText::TypeID() { return "Text"; }
std::string VizText::GetTypeID() const { return TypeID(); }

std::wstring VizText::GetText() const { return m_text; }
void VizText::SetText(const std::wstring& text) { m_text = text; }
std::wstring VizText::GetFontName() const { return m_fontName; }
void VizText::SetFontName(const std::wstring& fontName) { m_fontName = fontName; }
float VizText::GetFontSize() const { return m_fontSize; }
void VizText::SetFontSize(float size) { m_fontSize = size; }
void VizText::GetPosition(double position[3]) const {
  for (int i = 0; i < 3; ++i) position[i] = m_position[i];
}
void VizText::SetPosition(const double position[3]) {
  for (int i = 0; i < 3; ++i) m_position[i] = position[i];
}

}  // namespace ZOLVizCore
