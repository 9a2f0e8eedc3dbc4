/*
 * Works out a script's folder from its path and keeps one scratch folder per process. The scratch
 * folder is created by the first request for it, and its static owner deletes it during normal
 * process exit.
 */
#include "HostFolders.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#include "TarvCore/FilePath.h"

namespace qexhost {

namespace {

// Owns the scratch folder for the life of the process.
class Scratch {
 public:
  Scratch() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) throw std::runtime_error("cannot find the temporary folder: " + error.message());
    // The clock and a random number keep two hosts running at once apart.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::random_device random;
    path_ = base / ("qexhost-" + std::to_string(ticks) + "-" + std::to_string(random()));
    // create_directory returns false without setting an error when the folder already exists, so a
    // name clash fails here rather than sharing, and later deleting, a folder made by something
    // else.
    if (!std::filesystem::create_directory(path_, error) || error)
      throw std::runtime_error("cannot make a scratch folder in " + TarvCore::Utf8FromPath(base));
  }
  ~Scratch() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::wstring ScriptFolder(const std::string& scriptPath) {
  std::error_code error;
  std::filesystem::path script = std::filesystem::absolute(TarvCore::PathFromUtf8(scriptPath), error);
  if (error) script = TarvCore::PathFromUtf8(scriptPath);
  return TarvCore::WideFromPath(script.parent_path());
}

std::wstring ScratchFolder() {
  // If the constructor throws, the static stays uninitialised and the next call tries again.
  static const Scratch scratch;
  return TarvCore::WideFromPath(scratch.Path());
}

}  // namespace qexhost
