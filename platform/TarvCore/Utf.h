#pragma once
/// The one codec between UTF-8, UTF-16, UTF-32 and the platform's wide texts (UTF-16 where
/// wchar_t has 16 bits, UTF-32 where it has 32). Every text that crosses between bytes and
/// wide characters goes through it: file names, script texts, documents, messages.
///
/// Strict on input: overlong forms (C0 AF for "/"), surrogates encoded in UTF-8 or standing
/// alone in UTF-16 and UTF-32, values above U+10FFFF, cut sequences and stray continuation
/// bytes are ill-formed. A caller chooses whether ill-formed input fails the conversion or
/// shows as U+FFFD; it never passes as some other character.
#include <string>
#include <string_view>

#include "PlatformExport.h"

namespace TarvCore::Utf {

inline constexpr char32_t kReplacement = 0xFFFD;

/// What a conversion does with ill-formed input.
enum class IllFormed {
  /// The conversion answers false and leaves its output unchanged.
  Refuse,
  /// A sequence that is complete but names no character (overlong, surrogate, above U+10FFFF)
  /// becomes one U+FFFD; otherwise the byte or unit where decoding failed becomes one U+FFFD
  /// and decoding goes on with the next.
  Replace,
};

/// Which UTF-8 a decoder reads.
enum class Utf8Form {
  /// UTF-8 as the standard defines it.
  Standard,
  /// Also a surrogate pair encoded as two three-byte sequences (how the script engine holds
  /// characters beyond U+FFFF), read as the one character; a lone surrogate stays ill-formed.
  EnginePairs,
};

/// True for a Unicode scalar value: at most U+10FFFF and no surrogate.
TARV_PLATFORM_API bool IsScalarValue(char32_t c);

/// The code points of UTF-8, UTF-16 or UTF-32 text, appended to `out`.
TARV_PLATFORM_API bool DecodeUtf8(std::string_view bytes, std::u32string& out, IllFormed illFormed,
                                  Utf8Form form = Utf8Form::Standard);
TARV_PLATFORM_API bool DecodeUtf16(std::u16string_view units, std::u32string& out, IllFormed illFormed);
TARV_PLATFORM_API bool DecodeUtf32(std::u32string_view units, std::u32string& out, IllFormed illFormed);

/// UTF-8 and UTF-16 of code points, appended to `out`; a point that is no scalar value is
/// ill-formed.
TARV_PLATFORM_API bool EncodeUtf8(std::u32string_view points, std::string& out, IllFormed illFormed);
TARV_PLATFORM_API bool EncodeUtf16(std::u32string_view points, std::u16string& out, IllFormed illFormed);

/// The wide text of UTF-8 bytes; `out` is replaced.
TARV_PLATFORM_API bool WideFromUtf8(std::string_view bytes, std::wstring& out, IllFormed illFormed,
                                    Utf8Form form = Utf8Form::Standard);
/// The UTF-8 of a wide text; `out` is replaced.
TARV_PLATFORM_API bool Utf8FromWide(std::wstring_view text, std::string& out, IllFormed illFormed);
/// The UTF-8 of a wide text, appended to `out` in one pass. In the EnginePairs form a character
/// beyond U+FFFF is written as its surrogate pair, each half a three-byte sequence.
TARV_PLATFORM_API bool AppendUtf8FromWide(std::wstring_view text, std::string& out, IllFormed illFormed,
                                          Utf8Form form = Utf8Form::Standard);

/// The conversions above with IllFormed::Replace, which cannot fail.
TARV_PLATFORM_API std::wstring WideFromUtf8(std::string_view bytes, Utf8Form form = Utf8Form::Standard);
TARV_PLATFORM_API std::string Utf8FromWide(std::wstring_view text);

}  // namespace TarvCore::Utf
