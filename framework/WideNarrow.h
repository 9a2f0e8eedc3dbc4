#pragma once
/// Conversions between wide and narrow text without a code page.
#include <cstddef>
#include <string>

namespace Tarv::Qex {

/// One byte per wide code unit: its low eight bits. A unit whose low byte is zero yields a zero
/// byte, at which a C string built from the result ends.
inline std::string NarrowLowByte(const std::wstring& text) {
  std::string narrow(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    narrow[i] = static_cast<char>(static_cast<unsigned long>(text[i]) & 0xFFu);
  return narrow;
}

/// One wide character per byte, with the same code.
inline std::wstring WidenBytes(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  for (std::size_t i = 0; i < text.size(); ++i) wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
  return wide;
}

}  // namespace Tarv::Qex
