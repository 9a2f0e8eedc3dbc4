#include "ZOLCommandsInfra/ArgumentList.h"

#include <utility>

ArgumentList::ArgumentList() = default;
ArgumentList::~ArgumentList() = default;
ArgumentList::ArgumentList(const ArgumentList&) = default;
ArgumentList& ArgumentList::operator=(const ArgumentList&) = default;

// Through the assignment, so that both ways of moving take one path.
ArgumentList::ArgumentList(ArgumentList&& other) noexcept { *this = std::move(other); }

ArgumentList& ArgumentList::operator=(ArgumentList&& other) noexcept {
  if (this != &other) {
    first_ = std::move(other.first_);
    rest_ = std::move(other.rest_);
    count_ = other.count_;
    other.Clear();
  }
  return *this;
}

void ArgumentList::Reserve(std::size_t count) {
  if (count > kInline) rest_.reserve(count - kInline);
}

std::string& ArgumentList::At(std::size_t index) { return const_cast<std::string&>(GetArgument(index)); }

const std::string& ArgumentList::GetArgument(std::size_t index) const {
  return index < kInline ? first_[index] : rest_[index - kInline];
}

void ArgumentList::AddArgument(const std::string& name) { AddArgument(std::string(name)); }

void ArgumentList::AddArgument(std::string&& name) {
  if (count_ < kInline) {
    first_[count_] = std::move(name);
  } else {
    rest_.push_back(std::move(name));
  }
  ++count_;
}

std::vector<std::string> ArgumentList::GetArguments() const {
  std::vector<std::string> names;
  names.reserve(count_);
  for (std::size_t i = 0; i < count_; ++i) names.push_back(GetArgument(i));
  return names;
}

std::vector<std::string> ArgumentList::TakeArguments() {
  std::vector<std::string> names;
  names.reserve(count_);
  for (std::size_t i = 0; i < count_; ++i) names.push_back(TakeArgument(i));
  Clear();
  return names;
}

std::string ArgumentList::TakeArgument(std::size_t index) {
  std::string name = std::move(At(index));
  At(index).clear();
  return name;
}

void ArgumentList::Clear() {
  for (std::size_t i = 0; i < count_ && i < kInline; ++i) first_[i].clear();
  rest_.clear();
  count_ = 0;
}
