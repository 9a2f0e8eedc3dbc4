#pragma once
/// Conversions between wide texts and UTF-8, the two that most callers need, through the
/// platform's one codec (TarvCore/Utf.h).
#include <string>

#include "PlatformExport.h"

namespace TarvCore {

/// UTF-8 of a wide text (UTF-16 or UTF-32, as wchar_t is); an unpaired surrogate becomes U+FFFD.
TARV_PLATFORM_API std::string ToUtf8(const std::wstring& text);
/// Wide text of UTF-8; false (and `out` unchanged) when the bytes are not valid UTF-8.
TARV_PLATFORM_API bool FromUtf8(const std::string& text, std::wstring& out);

}  // namespace TarvCore
