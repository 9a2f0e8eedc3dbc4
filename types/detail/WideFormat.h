#pragma once
/// printf-style formatting of the dumps' wide texts, into a zeroed buffer of 1024 wide characters.
#include <cwchar>
#include <string>

namespace Tarv::Qex::detail {

template <class... Args>
std::wstring FormatWide(const wchar_t* format, Args... args) {
  wchar_t buffer[1024] = {};
  std::swprintf(buffer, 1024, format, args...);
  return buffer;
}

}  // namespace Tarv::Qex::detail
