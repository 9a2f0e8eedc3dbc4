#include "TextEncoding.h"

#include <cstdint>
#include <type_traits>

#include "TarvCore/Utf.h"

namespace qexhost {

namespace Utf = TarvCore::Utf;

namespace {

bool IsHighSurrogate(std::uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The length of the sequence that `lead` starts, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::string ToUtf8(std::wstring_view text) { return Utf::Utf8FromWide(text); }

std::wstring FromUtf8(std::string_view bytes) { return Utf::WideFromUtf8(bytes, Utf::Utf8Form::EnginePairs); }

std::string ToEngineText(std::wstring_view text) {
  std::string out;
  AppendEngineText(text, out);
  return out;
}

void AppendEngineText(std::wstring_view text, std::string& out) {
  out.reserve(out.size() + text.size());
  Utf::AppendUtf8FromWide(text, out, Utf::IllFormed::Replace, Utf::Utf8Form::EnginePairs);
}

std::wstring FromOutsideBytes(std::string_view bytes) {
  // Each sequence is tried on its own with the strict codec (a pair of three-byte surrogates
  // as one); whatever it refuses is one Latin-1 byte.
  std::u32string points;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = SequenceLength(lead);
    bool read = false;
    for (std::size_t candidate : {length == 3 ? std::size_t{6} : std::size_t{0}, length}) {
      if (candidate == 0 || i + candidate > bytes.size()) continue;
      std::u32string one;
      if (Utf::DecodeUtf8(bytes.substr(i, candidate), one, Utf::IllFormed::Refuse, Utf::Utf8Form::EnginePairs) &&
          one.size() == 1) {
        points += one;
        i += candidate;
        read = true;
        break;
      }
    }
    if (!read) {
      points += static_cast<char32_t>(lead);
      ++i;
    }
  }
  std::string utf8;
  Utf::EncodeUtf8(points, utf8, Utf::IllFormed::Replace);
  return Utf::WideFromUtf8(utf8);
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
    const auto c = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<wchar_t>>(text[i]));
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
