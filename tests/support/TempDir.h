#pragma once
/// RAII fixture: a fresh directory for files a test writes, removed at the end.
#include <filesystem>
#include <string>

namespace support {

class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& Path() const;
  /// The path of a file in the directory (its name in UTF-8), as the wide text the platform takes.
  std::wstring File(const std::string& name) const;
  /// Writes the text to a file in the directory (its name in UTF-8) and returns its path.
  std::wstring Write(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path m_path;
};

/// The shipped example documents (examples/ in the source tree).
std::wstring ExampleFile(const std::string& name);

}  // namespace support
