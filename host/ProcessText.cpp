/*
 * Gives the rest of the program its arguments as UTF-8 and sets the console to match, with one
 * implementation for Windows and a plain one elsewhere.
 */
#include "ProcessText.h"

#if defined(_WIN32)
#include <windows.h>
// shellapi.h needs what windows.h declares.
#include <shellapi.h>
#endif

#include <memory>
#include <stdexcept>

#include "TarvCore/Utf.h"

namespace qexhost {

#if defined(_WIN32)

std::vector<std::string> CommandLineArguments(int, char**) {
  int count = 0;
  // The array and its strings are one block, which a single LocalFree releases, also when a
  // conversion below throws.
  const std::unique_ptr<wchar_t*, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
  if (!wide) throw std::runtime_error("cannot read the command line");
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(TarvCore::Utf::Utf8FromWide(wide.get()[i]));
  return args;
}

void UseUtf8Console() {
  SetConsoleOutputCP(CP_UTF8);
  SetConsoleCP(CP_UTF8);
}

#else

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  // With argc 0, argv + 1 would lie past the end of the range.
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void UseUtf8Console() {}

#endif

}  // namespace qexhost
