#include "ZOLCommandsInfra/EnumInfo.h"

int EnumInfo::AddValue(const std::string& name, int value) {
  entries_.emplace_back(name, value);
  return static_cast<int>(entries_.size()) - 1;
}
