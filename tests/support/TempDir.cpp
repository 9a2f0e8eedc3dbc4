/*
 * Makes a directory of its own under the system's temporary directory, writes test files into it
 * byte for byte and removes the whole tree at the end.
 */
#include "support/TempDir.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include "TarvCore/FilePath.h"

namespace support {

TempDir::TempDir() {
  // Tells apart directories that this process makes within one clock tick, when their stamps are
  // equal.
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  m_path =
      std::filesystem::temp_directory_path() / ("qex-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
  // Removal reports failure through this code instead of throwing out of the destructor; a
  // directory that cannot be removed simply stays.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

const std::filesystem::path& TempDir::Path() const { return m_path; }

std::wstring TempDir::File(const std::string& name) const {
  return TarvCore::WideFromPath(m_path / TarvCore::PathFromUtf8(name));
}

std::wstring TempDir::Write(const std::string& name, const std::string& text) const {
  std::ofstream stream(m_path / TarvCore::PathFromUtf8(name), std::ios::binary);
  stream << text;
  if (!stream) throw std::runtime_error("cannot write test file " + name);
  return File(name);
}

std::wstring ExampleFile(const std::string& name) { return (std::filesystem::path(QEX_EXAMPLES_DIR) / name).wstring(); }

}  // namespace support
