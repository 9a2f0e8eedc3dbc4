#pragma once
/// The folders that qexhost gives a script: its own folder, which is the default input
/// directory while it runs, and a scratch folder for the files it writes.
#include <string>

namespace qexhost {

/// The absolute folder of the script file at `scriptPath`.
std::wstring ScriptFolder(const std::string& scriptPath);

/// A new, empty folder under the system's temporary folder, made on the first call and the
/// same on every later one; it is removed with everything in it when qexhost ends. Throws
/// std::runtime_error when it cannot be made.
std::wstring ScratchFolder();

}  // namespace qexhost
