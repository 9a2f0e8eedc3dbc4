#pragma once
/// A plain exception that carries only a message. The standard library of some compilers cannot
/// construct std::exception itself with a text, so this class derives from std::exception and
/// from no more specific standard exception: handlers for std::runtime_error or
/// std::logic_error do not catch it.
#include <exception>
#include <string>

namespace Tarv::Qex {

class MessageException : public std::exception {
 public:
  explicit MessageException(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace Tarv::Qex
