#pragma once
// Internal: putting a part document's text at its path, whole or not at all.
#include <string>

namespace Tarv::Qex {

/// Writes `text` as the whole content of the file at `path`. The text goes to a new file with a
/// short name of its own in the target's folder, which is then renamed onto the target: the path
/// holds either what it held before or the whole new text. A symbolic link is followed to the
/// file that it names, which is written (the link stays as it is); a file that is replaced keeps
/// its permissions. Refuses, before anything is opened, a name with a NUL character, an empty
/// name, a target that is not a regular file and a file whose owner may not write it. False,
/// with "Cannot write PATH (reason)." in `error`; the reason is the system's own where the
/// system refused.
bool WriteFileWhole(const std::wstring& path, const std::string& text, std::wstring& error);

}  // namespace Tarv::Qex
