#include "TextEncoding.h"

#include <cstdint>

namespace qexhost {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendWide(std::wstring& out, char32_t c) {
  if constexpr (sizeof(wchar_t) == 2) {
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<wchar_t>(0xD800 + (c >> 10));
      out += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
      return;
    }
  }
  out += static_cast<wchar_t>(c);
}

// Decodes one UTF-8 sequence at `i` into `c`, advancing `i` past it. A byte that starts no
// well-formed sequence answers false and advances one byte. Surrogates encoded alone are
// decoded as such.
bool DecodeOne(std::string_view bytes, std::size_t& i, char32_t& c) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  int length = 0;
  if (lead < 0x80) {
    ++i;
    c = lead;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07;
  } else {
    ++i;
    return false;
  }
  if (i + static_cast<std::size_t>(length) > bytes.size()) {
    ++i;
    return false;
  }
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // A well-formed sequence that is overlong (other bytes for a shorter form) or beyond the last
  // code point stands for one replacement character.
  static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[length] || c > 0x10FFFF) c = kReplacement;
  i += static_cast<std::size_t>(length);
  return true;
}

// Code points of UTF-8 bytes with surrogate pairs joined; `invalid` gives what a byte that
// starts no valid sequence stands for, and a lone surrogate is the replacement character.
template <class Invalid>
std::wstring Decode(std::string_view bytes, Invalid invalid) {
  std::wstring out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t start = i;
    char32_t c = 0;
    if (!DecodeOne(bytes, i, c)) {
      AppendWide(out, invalid(static_cast<unsigned char>(bytes[start])));
      continue;
    }
    if (IsHighSurrogate(c)) {
      std::size_t next = i;
      char32_t low = 0;
      if (next < bytes.size() && DecodeOne(bytes, next, low) && IsLowSurrogate(low)) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i = next;
      } else {
        c = kReplacement;
      }
    } else if (IsLowSurrogate(c)) {
      c = kReplacement;
    }
    AppendWide(out, c);
  }
  return out;
}

// The code points of a wide text: pairs joined, lone surrogates and values beyond the last
// code point replaced.
template <class Emit>
void ForEachCodePoint(std::wstring_view text, Emit emit) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<char32_t>(static_cast<std::uint32_t>(text[i]));
    if constexpr (sizeof(wchar_t) == 2) c &= 0xFFFF;
    if (IsHighSurrogate(c) && i + 1 < text.size()) {
      auto low = static_cast<char32_t>(static_cast<std::uint32_t>(text[i + 1]) & 0xFFFF);
      if (IsLowSurrogate(low)) {
        emit(0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    if (IsHighSurrogate(c) || IsLowSurrogate(c) || c > 0x10FFFF) c = kReplacement;
    emit(c);
  }
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&out](char32_t c) { AppendUtf8(out, c); });
  return out;
}

std::wstring FromUtf8(std::string_view bytes) {
  return Decode(bytes, [](unsigned char) { return kReplacement; });
}

std::string ToEngineText(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&out](char32_t c) {
    if (c < 0x10000) {
      AppendUtf8(out, c);
      return;
    }
    c -= 0x10000;
    AppendUtf8(out, 0xD800 + (c >> 10));
    AppendUtf8(out, 0xDC00 + (c & 0x3FF));
  });
  return out;
}

std::wstring FromOutsideBytes(std::string_view bytes) {
  return Decode(bytes, [](unsigned char byte) { return static_cast<char32_t>(byte); });
}

std::string BytesToEngineText(std::string_view bytes) {
  bool ascii = true;
  for (char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return std::string(bytes);
  return ToEngineText(FromOutsideBytes(bytes));
}

std::string EngineTextToUtf8(std::string_view engineText) { return ToUtf8(FromUtf8(engineText)); }

std::wstring CutText(std::wstring text, std::size_t units) {
  std::size_t used = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<std::uint32_t>(text[i]);
    // Counted in UTF-16 units, as the engine counts; a pair is never split.
    const bool pairStart = sizeof(wchar_t) == 2 && IsHighSurrogate(c & 0xFFFF) && i + 1 < text.size();
    const std::size_t width = (sizeof(wchar_t) == 4 && c >= 0x10000) || pairStart ? 2 : 1;
    if (used + width > units) {
      text.resize(i);
      break;
    }
    used += width;
    if (pairStart) ++i;
  }
  return text;
}

}  // namespace qexhost
