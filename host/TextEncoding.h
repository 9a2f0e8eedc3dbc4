#pragma once
/// Conversions between the framework's wide texts and the byte texts of the script engine
/// and the console (UTF-8; the engine's surrogate-pair form is read as well), through the
/// platform's codec.
#include <string>
#include <string_view>

namespace qexhost {

/// UTF-8 of a wide text (UTF-16 or UTF-32, as wchar_t is wide); a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);

/// The wide text of UTF-8 bytes; surrogate pairs encoded one by one are joined, ill-formed
/// bytes (overlong forms among them) become U+FFFD.
std::wstring FromUtf8(std::string_view bytes);

}  // namespace qexhost
