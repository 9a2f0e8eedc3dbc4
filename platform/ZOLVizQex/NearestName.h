#pragma once
// Internal: the known name nearest to one that is not known, for the reader's "did you mean" hints.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "PlatformExport.h"

namespace VizBridgeZolQex::detail {

/// The number of single-character edits (insertion, deletion, change, swap of neighbours) that
/// turn one name into the other, ASCII case ignored.
TARV_PLATFORM_API std::size_t EditDistance(std::string_view a, std::string_view b);

/// The candidate nearest to `name` when it is near enough to be a slip of the keyboard: at most
/// a third of the longer name's length in edits, one at least. Null when none is; the first
/// wins a tie.
TARV_PLATFORM_API const char* NearestName(std::string_view name, std::initializer_list<const char*> candidates);
/// The same among names known only at run time (a module's commands).
TARV_PLATFORM_API const std::string* NearestName(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace VizBridgeZolQex::detail
