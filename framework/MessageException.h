#pragma once
/// A plain exception that carries only a message. The standard library of some compilers cannot
/// construct std::exception itself with a text, so this class derives from std::exception and
/// from no more specific standard exception: handlers for std::runtime_error or
/// std::logic_error do not catch it.
#include <exception>
#include <string>

#include "framework/Export.h"

namespace Tarv::Qex {

/// Exported, with its destructor out of line: the vtable and the type information then live in
/// the library alone, so that a handler outside it (the host, a test) matches the type.
class QEX_EXPORT MessageException : public std::exception {
 public:
  explicit MessageException(std::string message);
  MessageException(const MessageException& other);
  MessageException& operator=(const MessageException& other);
  ~MessageException() override;
  const char* what() const noexcept override;

 private:
  std::string message_;
};

}  // namespace Tarv::Qex
