/*
 * Loads a shared library, calls its exported entry to get the root module, and unloads it again.
 * Platform differences stay in small helpers with the same signatures, so the class methods are
 * written once. The constructor turns a path into a handle, CreateRoot looks up the entry through
 * it, and the destructor gives it back. The tree's code lives in the library, so the tree must be
 * released before the ModuleLibrary.
 */
#include "ModuleLibrary.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#if defined(_WIN32)
#include <windows.h>

#include "TarvCore/FilePath.h"
#include "TarvCore/Utf.h"
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace qexhost {

namespace {

using Entry = std::shared_ptr<ZOLStrongModule> (*)();

// The entry is a C++ function and is exported under its decorated name.
#if defined(_MSC_VER)
constexpr const char* kEntrySymbol = "?CreateAndInitQexCommands@@YA?AV?$shared_ptr@VZOLStrongModule@@@std@@XZ";
#else
constexpr const char* kEntrySymbol = "_Z24CreateAndInitQexCommandsv";
#endif

#if defined(_WIN32)
constexpr const char* kModuleFile = "TarvQexCommands.dll";

std::string LastError() {
  wchar_t text[512] = {};
  // IGNORE_INSERTS leaves placeholders such as %1 as they are, since no arguments are passed for
  // them. If the call fails, the zeroed buffer gives an empty text.
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0, text,
                 sizeof text / sizeof text[0], nullptr);
  std::string message = TarvCore::Utf::Utf8FromWide(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return message;
}

// The wide forms throughout: the narrow ones see names only in the ANSI code page.
std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that does not fit returns the full buffer size, so only a smaller length is a
    // complete path; otherwise the buffer doubles (260, 520, 1040). A failure returns 0 and gives
    // an empty path.
    if (length < path.size()) return TarvCore::Utf::Utf8FromWide(std::wstring_view(path.data(), length));
    path.resize(path.size() * 2);
  }
}

void* Open(const std::string& path) {
  return reinterpret_cast<void*>(LoadLibraryW(TarvCore::PathFromUtf8(path).c_str()));
}
void* Lookup(void* handle, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
void Close(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
#else
constexpr const char* kModuleFile = "TarvQexCommands.so";

std::string LastError() {
  const char* text = dlerror();
  return text ? text : "unknown reason";
}

std::string ExecutablePath() {
  char path[4096] = {};
  // readlink writes no terminating zero, so the text is cut by the returned length; -1 on failure
  // gives an empty path.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// RTLD_NOW makes an unresolved function fail here, where it can be reported, not in a later call.
void* Open(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }
void* Lookup(void* handle, const char* name) { return dlsym(handle, name); }
void Close(void* handle) { dlclose(handle); }
#endif

}  // namespace

std::string ModuleLibrary::DefaultPath() {
  const std::string executable = ExecutablePath();
  const std::size_t slash = executable.find_last_of("/\\");
  // "/opt/q/host" has its last slash at 6, so the first 7 characters, "/opt/q/", are kept. Without
  // a slash the bare file name is left to the loader's search.
  return (slash == std::string::npos ? std::string() : executable.substr(0, slash + 1)) + kModuleFile;
}

ModuleLibrary::ModuleLibrary(const std::string& path) : path_(path), handle_(Open(path)) {
  // A throwing constructor runs no destructor, so Close never sees a null handle.
  if (!handle_) throw std::runtime_error("cannot load the module \"" + path + "\": " + LastError());
}

ModuleLibrary::~ModuleLibrary() { Close(handle_); }

std::shared_ptr<ZOLStrongModule> ModuleLibrary::CreateRoot() const {
  void* symbol = Lookup(handle_, kEntrySymbol);
  if (!symbol) throw std::runtime_error("the module \"" + path_ + "\" does not export CreateAndInitQexCommands");
  // The loader hands out data pointers; the entry is a function of this signature, whose
  // pointer the data pointer's bytes hold.
  Entry entry = nullptr;
  static_assert(sizeof entry == sizeof symbol);
  std::memcpy(&entry, &symbol, sizeof entry);
  std::shared_ptr<ZOLStrongModule> root = entry();
  if (!root) throw std::runtime_error("the module \"" + path_ + "\" returned no module tree");
  return root;
}

}  // namespace qexhost
