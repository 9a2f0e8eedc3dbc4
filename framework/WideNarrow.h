#pragma once
/// Conversions between wide and narrow text without a code page.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Tarv::Qex {

namespace detail {

inline char LowByte(std::uint32_t unit) { return static_cast<char>(unit & 0xFFu); }

}  // namespace detail

/// One byte per UTF-16 code unit of the text: the unit's low eight bits. Where wchar_t holds a
/// whole code point (Linux), a character beyond U+FFFF is split into its surrogate pair first,
/// so that every target gives the same bytes; a value above U+10FFFF has no UTF-16 form and
/// stays one unit. A unit whose low byte is zero yields a zero byte, at which a C string built
/// from the result ends.
inline std::string NarrowLowByte(const std::wstring& text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (const wchar_t c : text) {
    const auto unit = static_cast<std::uint32_t>(c);
    if constexpr (sizeof(wchar_t) > 2) {
      if (unit > 0xFFFFu && unit <= 0x10FFFFu) {
        const std::uint32_t offset = unit - 0x10000u;
        narrow += detail::LowByte(0xD800u + (offset >> 10));
        narrow += detail::LowByte(0xDC00u + (offset & 0x3FFu));
        continue;
      }
    }
    narrow += detail::LowByte(unit);
  }
  return narrow;
}

/// One wide character per byte, with the same code.
inline std::wstring WidenBytes(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  for (std::size_t i = 0; i < text.size(); ++i) wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
  return wide;
}

}  // namespace Tarv::Qex
