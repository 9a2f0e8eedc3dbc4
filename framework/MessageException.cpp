#include "framework/MessageException.h"

#include <utility>

namespace Tarv::Qex {

MessageException::MessageException(std::string message) : message_(std::move(message)) {}
MessageException::MessageException(const MessageException& other) = default;
MessageException& MessageException::operator=(const MessageException& other) = default;
MessageException::~MessageException() = default;

const char* MessageException::what() const noexcept { return message_.c_str(); }

}  // namespace Tarv::Qex
