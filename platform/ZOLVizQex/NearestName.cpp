#include "ZOLVizQex/NearestName.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

namespace VizBridgeZolQex::detail {

namespace {

char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A third of the longer name, one edit at least: "colour" may mean "color", "xy" not "id".
std::size_t Allowed(std::string_view a, std::string_view b) {
  return std::max<std::size_t>(1, (std::max(a.size(), b.size()) + 1) / 3);
}

}  // namespace

std::size_t EditDistance(std::string_view a, std::string_view b) {
  // Three rows of the usual table: the one before the previous is needed for swaps.
  std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = Folded(a[i - 1]) == Folded(b[j - 1]);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) && Folded(a[i - 2]) == Folded(b[j - 1]))
        current[j] = std::min(current[j], before[j - 2] + 1);
    }
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[b.size()];
}

namespace {

template <class Candidates>
auto Nearest(std::string_view name, const Candidates& candidates) -> decltype(&*std::begin(candidates)) {
  decltype(&*std::begin(candidates)) nearest = nullptr;
  std::size_t best = 0;
  for (const auto& candidate : candidates) {
    const std::string_view known(candidate);
    const std::size_t allowed = Allowed(name, known);
    // A length difference beyond the allowance cannot come within it; long names cost nothing.
    if (std::max(name.size(), known.size()) - std::min(name.size(), known.size()) > allowed) continue;
    const std::size_t distance = EditDistance(name, known);
    if (distance <= allowed && (nearest == nullptr || distance < best)) {
      nearest = &candidate;
      best = distance;
    }
  }
  return nearest;
}

}  // namespace

const char* NearestName(std::string_view name, std::initializer_list<const char*> candidates) {
  const char* const* nearest = Nearest(name, candidates);
  return nearest ? *nearest : nullptr;
}

const std::string* NearestName(std::string_view name, const std::vector<std::string>& candidates) {
  return Nearest(name, candidates);
}

}  // namespace VizBridgeZolQex::detail
