#pragma once
/// File names and the file system's paths, converted explicitly and never through the process
/// locale (which, left as "C", refuses every character outside ASCII): on Windows a path holds
/// the wide name itself, elsewhere the name's UTF-8 bytes.
#include <filesystem>
#include <string>

#include "PlatformExport.h"

namespace TarvCore {

/// The path of a wide file name. Outside Windows, ill-formed UTF-32 shows as U+FFFD.
TARV_PLATFORM_API std::filesystem::path PathFromWide(const std::wstring& name);
/// The path of a UTF-8 file name. Outside Windows its bytes are taken as they are, so a name
/// that the command line gave in another encoding still reaches its file.
TARV_PLATFORM_API std::filesystem::path PathFromUtf8(const std::string& name);
/// The wide name of a path. Outside Windows, bytes that are no UTF-8 show as U+FFFD.
TARV_PLATFORM_API std::wstring WideFromPath(const std::filesystem::path& path);
/// The UTF-8 name of a path, for messages and scripts.
TARV_PLATFORM_API std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace TarvCore
