#pragma once
// The names of a registered argument list as a plain list, to compare with one.
#include <string>
#include <vector>

#include "ZOLCommandsInfra/ReflectionInfo.h"

namespace support {

inline std::vector<std::string> NamesOf(const ReflectionInfo::ArgNames& names) { return {names.begin(), names.end()}; }

}  // namespace support
