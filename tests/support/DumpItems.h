#pragma once
// Comparing the items of a dump, kind and value, with a readable difference on failure.
#include <string>
#include <utility>
#include <vector>

#include "ZOLCommandsInfra/DumpData.h"

namespace support {

using DumpItems = std::vector<std::pair<std::string, DumpData::Value>>;

/// The items in order.
DumpItems ItemsOf(const DumpData& data);

/// One line per item: key, kind and value.
std::string Describe(const DumpItems& items);

/// Fails the test, showing both lists, unless the items equal `expected` in order, kind and value.
void ExpectItems(const DumpData& actual, const DumpItems& expected);

}  // namespace support
