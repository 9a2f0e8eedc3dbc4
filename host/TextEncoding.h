#pragma once
/// Conversions between the framework's wide texts and the byte texts of the script engine
/// (CESU-8: UTF-8 with characters beyond the first plane as surrogate pairs, each encoded on
/// its own), of the console (UTF-8) and of the outside (arguments, messages: UTF-8 or Latin-1),
/// through the platform's codec. Every text that enters the engine goes through ToEngineText,
/// so that it is valid engine text that a script cannot tell from a string it wrote itself.
#include <cstddef>
#include <string>
#include <string_view>

namespace qexhost {

/// UTF-8 of a wide text (UTF-16 or UTF-32, as wchar_t is wide); a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);

/// The wide text of UTF-8 bytes (or of engine text); surrogate pairs encoded one by one are
/// joined, ill-formed bytes (overlong forms among them) and lone surrogates become U+FFFD.
std::wstring FromUtf8(std::string_view bytes);

/// The engine's form of a wide text; a lone surrogate becomes U+FFFD.
std::string ToEngineText(std::wstring_view text);
/// ToEngineText appended to `out`.
void AppendEngineText(std::wstring_view text, std::string& out);

/// The wide text of bytes from outside: well-formed UTF-8 sequences (the engine's pairs
/// included) as such, every other byte as the Latin-1 character of its value.
std::wstring FromOutsideBytes(std::string_view bytes);

/// ToEngineText of FromOutsideBytes (ASCII passes unchanged).
std::string BytesToEngineText(std::string_view bytes);

/// UTF-8 of engine text, for the console.
std::string EngineTextToUtf8(std::string_view engineText);

/// The text cut to its first `units` UTF-16 units, never inside a surrogate pair.
std::wstring CutText(std::wstring text, std::size_t units);

}  // namespace qexhost
