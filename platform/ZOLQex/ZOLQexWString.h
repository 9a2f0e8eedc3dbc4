#pragma once
/// The data-exchange library's wide string.
#include <string>

#include "PlatformExport.h"

/// A wide, zero-terminated text.
class TARV_PLATFORM_API ZOLQexWString {
 public:
  ZOLQexWString();
  ZOLQexWString(const wchar_t* text);
  ZOLQexWString(std::wstring text);

  /// The text, zero-terminated; valid as long as the string lives and is not changed.
  const wchar_t* ToWChar() const;
  const std::wstring& ToWString() const;

  friend bool operator==(const ZOLQexWString& a, const ZOLQexWString& b) { return a.m_text == b.m_text; }
  friend bool operator!=(const ZOLQexWString& a, const ZOLQexWString& b) { return a.m_text != b.m_text; }

 private:
  std::wstring m_text;
};
