#pragma once
/// A text of the visualization data.
#include "ZOLVizCore/VizElement.h"

namespace ZOLVizCore {

/// A text with its font and its anchor point.
class TARV_PLATFORM_API VizText : public VizElement {
 public:
  VizText();
  ~VizText() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  std::wstring GetText() const;
  void SetText(const std::wstring& text);
  std::wstring GetFontName() const;
  void SetFontName(const std::wstring& fontName);
  float GetFontSize() const;
  void SetFontSize(float size);
  void GetPosition(double position[3]) const;
  void SetPosition(const double position[3]);

 private:
  std::wstring m_text;
  std::wstring m_fontName;
  float m_fontSize = 0.0f;
  double m_position[3] = {0, 0, 0};
};

}  // namespace ZOLVizCore
