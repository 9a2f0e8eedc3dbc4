#include "TarvQex/PartWriterFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#if defined(_WIN32)
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

#include "TarvCore/FilePath.h"
#include "TarvCore/WideText.h"

namespace Tarv::Qex {

namespace {

namespace fs = std::filesystem;

// Links in a row that are followed before giving up, as many as Linux follows.
constexpr int kMaxLinks = 40;
// Temporary names tried when each one is already taken.
constexpr int kTemporaryAttempts = 16;
// The most bytes handed to one write call (Windows takes an unsigned int).
constexpr std::size_t kMaxChunk = std::size_t{1} << 30;

std::wstring Reason(const std::error_code& code) {
  std::wstring reason;
  // Windows words its messages in the system's code page, which may not be UTF-8.
  if (!TarvCore::FromUtf8(code.message(), reason) || reason.empty())
    reason = L"system error " + std::to_wstring(code.value());
  return reason;
}

std::wstring ReasonOfErrno(int number) { return Reason(std::error_code(number, std::generic_category())); }

/// The name with each NUL shown as "\0".
std::wstring Shown(const std::wstring& path) {
  std::wstring shown;
  for (wchar_t c : path) shown += c == L'\0' ? std::wstring(L"\\0") : std::wstring(1, c);
  return shown;
}

/// Follows symbolic links from `target` to the file that they name (a relative link from its own
/// folder) and gives that file's status: not found for a file still to be made. False, with the
/// reason, when the system cannot tell or the links do not end.
bool FollowLinks(fs::path& target, fs::file_status& kind, std::wstring& reason) {
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    std::error_code code;
    kind = fs::symlink_status(target, code);
    if (kind.type() == fs::file_type::not_found) return true;
    if (code) {
      reason = Reason(code);
      return false;
    }
    if (!fs::is_symlink(kind)) return true;
    const fs::path next = fs::read_symlink(target, code);
    if (code) {
      reason = Reason(code);
      return false;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  reason = Reason(std::make_error_code(std::errc::too_many_symbolic_link_levels));
  return false;
}

/// Why an existing target may not be replaced; empty when it may (or there is none). The mode
/// bits decide, not an attempt to open it: a process run as root could write it anyway.
std::wstring Refusal(const fs::file_status& kind) {
  if (!fs::exists(kind)) return std::wstring();
  if (fs::is_directory(kind)) return L"it is a directory";
  if (!fs::is_regular_file(kind)) return L"it is not a regular file, but a device, a pipe or a socket";
  if ((kind.permissions() & fs::perms::owner_write) == fs::perms::none) return L"the file is read-only";
  return std::wstring();
}

/// A short name in the target's folder, so that a target name as long as the file system allows
/// leaves room for it; which name is tried varies per call and per process.
fs::path TemporaryBeside(const fs::path& target) {
  static std::atomic<std::uint64_t> counter{0};
  std::uint64_t mixed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        (++counter * 0x9E3779B97F4A7C15ull) ^ reinterpret_cast<std::uintptr_t>(&counter);
  mixed ^= mixed >> 31;
  mixed *= 0xBF58476D1CE4E5B9ull;
  mixed ^= mixed >> 29;
  std::string name = ".~";
  for (int shift = 60; shift >= 0; shift -= 4) name += "0123456789abcdef"[(mixed >> shift) & 0xF];
  name += ".tmp";
  return target.parent_path() / name;
}

/// Creates the file, which must not exist yet (not even as a link), and writes the text into it.
/// Zero, or the errno of what failed; a file that was made stays for the caller to remove.
int WriteNewFile(const fs::path& file, const std::string& text, bool& made) {
#if defined(_WIN32)
  const int fd =
      ::_wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
#else
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
  made = fd >= 0;
  if (!made) return errno;
  int failure = 0;
  for (std::size_t done = 0; done < text.size() && failure == 0;) {
    const std::size_t chunk = std::min(text.size() - done, kMaxChunk);
#if defined(_WIN32)
    const auto count = ::_write(fd, text.data() + done, static_cast<unsigned>(chunk));
#else
    const auto count = ::write(fd, text.data() + done, chunk);
#endif
    if (count > 0)
      done += static_cast<std::size_t>(count);
    else if (count < 0 && errno == EINTR)
      continue;
    else
      failure = count < 0 ? errno : EIO;
  }
#if defined(_WIN32)
  const int closed = ::_close(fd);
#else
  const int closed = ::close(fd);
#endif
  if (closed != 0 && failure == 0) failure = errno;
  return failure;
}

/// Writes the text into a new temporary file beside the target; its path, or empty with the reason.
fs::path WriteTemporary(const fs::path& target, const std::string& text, std::wstring& reason) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    const fs::path temporary = TemporaryBeside(target);
    bool made = false;
    const int failure = WriteNewFile(temporary, text, made);
    if (failure == 0) return temporary;
    if (made) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      reason = ReasonOfErrno(failure);
      return fs::path();
    }
    if (failure == EEXIST) continue;
    const bool folderRefuses =
        failure == ENOENT || failure == ENOTDIR || failure == EACCES || failure == EPERM || failure == EROFS;
    reason = folderRefuses ? L"the folder is missing or not writable" : ReasonOfErrno(failure);
    return fs::path();
  }
  reason = ReasonOfErrno(EEXIST);
  return fs::path();
}

/// Puts the temporary file in the target's place, with the mode of the file it replaces.
bool Replace(const fs::path& temporary, const fs::path& target, const fs::file_status& kind, std::wstring& reason) {
  std::error_code code;
  if (fs::exists(kind))
    fs::permissions(temporary, kind.permissions() & fs::perms::mask, fs::perm_options::replace, code);
  if (!code) fs::rename(temporary, target, code);
  if (!code) return true;
  std::error_code ignored;
  fs::remove(temporary, ignored);
  reason = Reason(code);
  return false;
}

}  // namespace

bool WriteFileWhole(const std::wstring& path, const std::string& text, std::wstring& error) {
  const auto fail = [&](const std::wstring& reason) {
    error = L"Cannot write " + Shown(path) + L" (" + reason + L").";
    return false;
  };
  // A NUL would end the name that the system sees: another file would be written.
  if (path.find(L'\0') != std::wstring::npos) return fail(L"the file name holds a NUL character");
  fs::path target = TarvCore::PathFromWide(path);
  if (target.filename().empty()) return fail(L"the file name is empty");
  fs::file_status kind;
  std::wstring reason;
  if (!FollowLinks(target, kind, reason)) return fail(reason);
  reason = Refusal(kind);
  if (!reason.empty()) return fail(reason);
  const fs::path temporary = WriteTemporary(target, text, reason);
  if (temporary.empty() || !Replace(temporary, target, kind, reason)) return fail(reason);
  return true;
}

}  // namespace Tarv::Qex
