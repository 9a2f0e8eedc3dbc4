/*
 * Converts between the UTF encodings by way of single code points. A decoder (Utf8At, Utf16At,
 * Utf32At or WideAt) reads one Step at a position, and an Append function writes its point in the
 * target encoding. Convert drives the two and applies the IllFormed policy, so decoders only
 * report bad input and never choose what happens to it. Convert appends to the output, while
 * ConvertWhole builds a separate text and replaces the output on success. The public functions
 * just pick the decoder, the writer and one of these two drivers.
 */
#include "TarvCore/Utf.h"

#include <cstdint>

namespace TarvCore::Utf {

namespace {

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
// Each half carries ten bits above its base: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
// 0x1F600.
char32_t JoinPair(char32_t high, char32_t low) { return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00); }

/// One decoding step: the point read and how many units it took; `valid` false for ill-formed input.
struct Step {
  char32_t point;
  std::size_t length;
  bool valid;
};

// Carries U+FFFD as its point, so Convert can append the step as it stands when the policy is
// Replace.
constexpr Step Invalid(std::size_t length) { return {kReplacement, length, false}; }

/// The UTF-8 sequence at `pos` as its lead byte announces it, without judging its value.
Step Utf8Shape(std::string_view bytes, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(bytes[pos]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t point = 0;
  if (lead >= 0xC0 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF7) {
    length = 4;
    point = lead & 0x07;
  } else {
    return Invalid(1);  // a continuation byte without its lead, or no lead byte at all
  }
  // A cut sequence uses up one byte only: E2 82 at the end of the text gives two U+FFFD, one for
  // each byte.
  if (bytes.size() - pos < length) return Invalid(1);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[pos + k]);
    // The byte that breaks the sequence is not consumed and gets decoded by itself: C3 41 gives
    // U+FFFD and then "A".
    if ((next & 0xC0) != 0x80) return Invalid(1);
    // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    point = (point << 6) | (next & 0x3F);
  }
  return {point, length, true};
}

Step Utf8At(std::string_view bytes, std::size_t pos, Utf8Form form) {
  // The smallest point that needs each length, indexed by length. C0 AF has length 2 but yields
  // 0x2F, below 0x80, and is therefore overlong.
  static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  Step step = Utf8Shape(bytes, pos);
  if (!step.valid || step.length == 1) return step;
  if (step.point < kShortest[step.length] || step.point > 0x10FFFF) return Invalid(step.length);
  // A surrogate that got past the shortest-form check is three bytes long, so its partner must
  // start at pos + 3. ED A0 BD ED B8 80 reads as D83D and DE00 and becomes U+1F600 with length 6.
  if (IsHighSurrogate(step.point) && form == Utf8Form::EnginePairs && pos + 3 < bytes.size()) {
    const Step low = Utf8Shape(bytes, pos + 3);
    if (low.valid && low.length == 3 && IsLowSurrogate(low.point)) return {JoinPair(step.point, low.point), 6, true};
  }
  // Reached by surrogates in the Standard form and by lone ones in EnginePairs; the three bytes
  // become one invalid step.
  if (IsHighSurrogate(step.point) || IsLowSurrogate(step.point)) return Invalid(step.length);
  return step;
}

template <class Unit>
Step Utf16At(const Unit* units, std::size_t size, std::size_t pos) {
  const char32_t unit = static_cast<std::uint16_t>(units[pos]);
  if (IsHighSurrogate(unit) && pos + 1 < size) {
    const char32_t low = static_cast<std::uint16_t>(units[pos + 1]);
    if (IsLowSurrogate(low)) return {JoinPair(unit, low), 2, true};
  }
  // Only the lone surrogate is consumed, so the unit after it is still decoded normally.
  if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) return Invalid(1);
  return {unit, 1, true};
}

template <class Unit>
Step Utf32At(const Unit* units, std::size_t, std::size_t pos) {
  // Where wchar_t is signed, a negative unit turns into a huge value here and fails the scalar
  // check.
  const char32_t unit = static_cast<std::uint32_t>(units[pos]);
  return IsScalarValue(unit) ? Step{unit, 1, true} : Invalid(1);
}

template <class Unit>
Step WideAt(const Unit* units, std::size_t size, std::size_t pos) {
  if constexpr (sizeof(wchar_t) == 2)
    return Utf16At(units, size, pos);
  else
    return Utf32At(units, size, pos);
}

// Does not check `c`, which AppendUtf8Pairs relies on to write surrogate halves. Callers must keep
// it at or below 0x10FFFF.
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

// A character beyond the first plane as the script engine holds it: each half of its pair
// encoded as a three-byte sequence of its own.
void AppendUtf8Pairs(std::string& out, char32_t c) {
  if (c < 0x10000) {
    AppendUtf8(out, c);
    return;
  }
  // For U+1F600 the offset is 0xF600: its upper bits 0x3D give D83D, its lower ten bits 0x200 give
  // DE00.
  AppendUtf8(out, 0xD800 + ((c - 0x10000) >> 10));
  AppendUtf8(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
}

template <class Text>
void AppendUtf16(Text& out, char32_t c) {
  using Unit = typename Text::value_type;
  if (c >= 0x10000) {
    out += static_cast<Unit>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<Unit>(0xDC00 + ((c - 0x10000) & 0x3FF));
  } else {
    out += static_cast<Unit>(c);
  }
}

void AppendUtf32(std::u32string& out, char32_t c) { out += c; }

void AppendWide(std::wstring& out, char32_t c) {
  if constexpr (sizeof(wchar_t) == 2)
    AppendUtf16(out, c);
  else
    out += static_cast<wchar_t>(c);
}

/// Decodes `size` units with `at`, appending each point with `append`. On refused input the
/// output is cut back to what it held before.
template <class At, class Out, class Append>
bool Convert(std::size_t size, At at, IllFormed illFormed, Out& out, Append append) {
  // Text already in `out` belongs to the caller; a refusal cuts back to this length.
  const std::size_t start = out.size();
  for (std::size_t pos = 0; pos < size;) {
    const Step step = at(pos);
    // Every step has a length of at least one, invalid ones included, so the loop always ends.
    pos += step.length;
    if (!step.valid && illFormed == IllFormed::Refuse) {
      out.resize(start);
      return false;
    }
    append(out, step.point);
  }
  return true;
}

/// Convert into a fresh text that replaces `out` only when the conversion succeeds.
template <class At, class Out, class Append>
bool ConvertWhole(std::size_t size, At at, IllFormed illFormed, Out& out, Append append) {
  Out converted;
  // Only a first estimate, since the output can be longer: one wide unit 0x20AC takes three bytes.
  converted.reserve(size);
  if (!Convert(size, at, illFormed, converted, append)) return false;
  out = std::move(converted);
  return true;
}

}  // namespace

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && !IsHighSurrogate(c) && !IsLowSurrogate(c); }

bool DecodeUtf8(std::string_view bytes, std::u32string& out, IllFormed illFormed, Utf8Form form) {
  return Convert(
      bytes.size(), [&](std::size_t pos) { return Utf8At(bytes, pos, form); }, illFormed, out, AppendUtf32);
}

bool DecodeUtf16(std::u16string_view units, std::u32string& out, IllFormed illFormed) {
  return Convert(
      units.size(), [&](std::size_t pos) { return Utf16At(units.data(), units.size(), pos); }, illFormed, out,
      AppendUtf32);
}

// Input and output share a character type here, but `units` must not view `out`, whose buffer can
// move while it grows.
bool DecodeUtf32(std::u32string_view units, std::u32string& out, IllFormed illFormed) {
  return Convert(
      units.size(), [&](std::size_t pos) { return Utf32At(units.data(), units.size(), pos); }, illFormed, out,
      AppendUtf32);
}

// Points are read through Utf32At, so surrogates and values above 0x10FFFF are caught before
// AppendUtf8 sees them.
bool EncodeUtf8(std::u32string_view points, std::string& out, IllFormed illFormed) {
  return Convert(
      points.size(), [&](std::size_t pos) { return Utf32At(points.data(), points.size(), pos); }, illFormed, out,
      AppendUtf8);
}

bool EncodeUtf16(std::u32string_view points, std::u16string& out, IllFormed illFormed) {
  return Convert(
      points.size(), [&](std::size_t pos) { return Utf32At(points.data(), points.size(), pos); }, illFormed, out,
      AppendUtf16<std::u16string>);
}

bool WideFromUtf8(std::string_view bytes, std::wstring& out, IllFormed illFormed, Utf8Form form) {
  return ConvertWhole(
      bytes.size(), [&](std::size_t pos) { return Utf8At(bytes, pos, form); }, illFormed, out, AppendWide);
}

bool Utf8FromWide(std::wstring_view text, std::string& out, IllFormed illFormed) {
  return ConvertWhole(
      text.size(), [&](std::size_t pos) { return WideAt(text.data(), text.size(), pos); }, illFormed, out, AppendUtf8);
}

bool AppendUtf8FromWide(std::wstring_view text, std::string& out, IllFormed illFormed, Utf8Form form) {
  // The leading ASCII, most often the whole text, byte for byte; the rest point by point.
  const std::size_t start = out.size();
  // Counts the leading units below 0x80; the unsigned cast keeps negative wchar_t values from
  // passing as ASCII.
  std::size_t ascii = 0;
  while (ascii < text.size() && static_cast<std::uint32_t>(text[ascii]) < 0x80) ++ascii;
  out.resize(start + ascii);
  for (std::size_t i = 0; i < ascii; ++i) out[start + i] = static_cast<char>(text[i]);
  if (ascii == text.size()) return true;
  const std::wstring_view rest = text.substr(ascii);
  const auto at = [&](std::size_t pos) { return WideAt(rest.data(), rest.size(), pos); };
  const bool converted = form == Utf8Form::EnginePairs ? Convert(rest.size(), at, illFormed, out, AppendUtf8Pairs)
                                                       : Convert(rest.size(), at, illFormed, out, AppendUtf8);
  // Convert cuts back only to the end of the ASCII part, so that part is removed here as well.
  if (!converted) out.resize(start);
  return converted;
}

std::wstring WideFromUtf8(std::string_view bytes, Utf8Form form) {
  std::wstring wide;
  // The result can be ignored because Convert returns false only under Refuse.
  WideFromUtf8(bytes, wide, IllFormed::Replace, form);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  std::string utf8;
  Utf8FromWide(text, utf8, IllFormed::Replace);
  return utf8;
}

}  // namespace TarvCore::Utf
