#pragma once
/// The one guard through which errors leave towards the script engine: any std::exception
/// becomes a plain exception whose message is cut to 2010 characters; a thrown VORError pointer
/// is thrown again unchanged; anything else passes untouched.
#include <exception>
#include <string>
#include <utility>

#include "ZOLCommandsInfra/VORError.h"
#include "framework/MessageException.h"

namespace Tarv::Qex::detail {

/// The exception's message, cut to its first `maxLength` bytes when it is longer. An inline
/// function of external linkage: the guard below is a template, and a template that called a
/// function of internal linkage would differ from one source to the next.
inline std::string GetTruncatedExceptionMessage(const std::exception& exception, int maxLength) {
  std::string message(exception.what());
  if (static_cast<int>(message.size()) > maxLength) message.resize(static_cast<std::size_t>(maxLength));
  return message;
}

/// The longest message that crosses the script-engine boundary.
inline constexpr int kMaxExceptionMessageLength = 2010;

template <class Work>
decltype(auto) TranslateExceptions(Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const std::exception& exception) {
    throw MessageException(GetTruncatedExceptionMessage(exception, kMaxExceptionMessageLength));
  } catch (VORError* error) {
    throw error;
  }
}

}  // namespace Tarv::Qex::detail
