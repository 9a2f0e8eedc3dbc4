#pragma once
/// Conversions between wide and narrow text without a code page.
#include <string>

namespace Tarv::Qex {

/// One byte per wide code unit: its low eight bits. A unit whose low byte is zero yields a zero
/// byte, at which a C string built from the result ends.
inline std::string NarrowLowByte(const std::wstring& text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (wchar_t unit : text) narrow.push_back(static_cast<char>(static_cast<unsigned long>(unit) & 0xFFu));
  return narrow;
}

/// One wide character per byte, with the same code.
inline std::wstring WidenBytes(const std::string& text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (char byte : text) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
  return wide;
}

}  // namespace Tarv::Qex
