#include "ZOLCommandsInfra/EnumInfo.h"

#include <utility>

int EnumInfo::AddValue(const std::string& name, int value) {
  entries_.emplace_back(name, value);
  return static_cast<int>(entries_.size()) - 1;
}

int EnumInfo::AddValue(std::string&& name, int value) {
  entries_.emplace_back(std::move(name), value);
  return static_cast<int>(entries_.size()) - 1;
}
