#pragma once
/// The limit on the instance names that the paths of one result may hold: every instance
/// holder carries its whole path, so a deep tree would make a result quadratic in its depth.
#include <cstdint>

namespace Tarv::Qex {

/// The most instance names that the paths of one result may hold together.
inline constexpr std::uint64_t kMaxPathNames = 10'000'000;

/// Throws std::runtime_error, naming the command and the figure, when `names` exceeds the limit.
void RequirePathBudget(const char* command, std::uint64_t names);

}  // namespace Tarv::Qex
