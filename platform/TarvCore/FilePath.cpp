/*
 * Converts between names and paths, with one set of functions per platform because native path
 * text is wide on Windows and bytes elsewhere. Where the encodings differ the text goes through
 * Utf; otherwise it is copied unchanged.
 */
#include "TarvCore/FilePath.h"

#include "TarvCore/Utf.h"

namespace TarvCore {

#if defined(_WIN32)

std::filesystem::path PathFromWide(const std::wstring& name) { return std::filesystem::path(name); }
std::filesystem::path PathFromUtf8(const std::string& name) { return std::filesystem::path(Utf::WideFromUtf8(name)); }
std::wstring WideFromPath(const std::filesystem::path& path) { return path.native(); }
std::string Utf8FromPath(const std::filesystem::path& path) { return Utf::Utf8FromWide(path.native()); }

#else

// Passing finished UTF-8 bytes keeps the path class from doing its own wide-to-narrow conversion.
std::filesystem::path PathFromWide(const std::wstring& name) { return std::filesystem::path(Utf::Utf8FromWide(name)); }
std::filesystem::path PathFromUtf8(const std::string& name) { return std::filesystem::path(name); }
std::wstring WideFromPath(const std::filesystem::path& path) { return Utf::WideFromUtf8(path.native()); }
std::string Utf8FromPath(const std::filesystem::path& path) { return path.native(); }

#endif

}  // namespace TarvCore
