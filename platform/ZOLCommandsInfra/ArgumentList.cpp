#include "ZOLCommandsInfra/ArgumentList.h"

#include <utility>

ArgumentList::ArgumentList() = default;
ArgumentList::~ArgumentList() = default;
ArgumentList::ArgumentList(const ArgumentList&) = default;
ArgumentList::ArgumentList(ArgumentList&&) noexcept = default;
ArgumentList& ArgumentList::operator=(const ArgumentList&) = default;
ArgumentList& ArgumentList::operator=(ArgumentList&&) noexcept = default;

void ArgumentList::Reserve(std::size_t count) { names_.reserve(count); }
void ArgumentList::AddArgument(const std::string& name) { names_.push_back(name); }
void ArgumentList::AddArgument(std::string&& name) { names_.push_back(std::move(name)); }

std::vector<std::string> ArgumentList::TakeArguments() {
  std::vector<std::string> names = std::move(names_);
  names_.clear();
  return names;
}
