#pragma once
/// An ordered record of the calls that the session and its view objects receive.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "PlatformExport.h"

namespace TarvCore {

/// Entries read "<Class>::<Operation>" with the arguments that matter in parentheses, for
/// example "Camera::SetMode(false)", "Scene::SelectRenderId(7)", "Session::ClearSelection".
/// A render or entity id is written as its number, an empty one as "-".
///
/// The log keeps the latest kCapacity entries and counts the older ones it drops, so that a
/// script that makes a million calls without reading the log runs in flat memory.
class TARV_PLATFORM_API CallLog {
 public:
  static constexpr std::size_t kCapacity = 10'000;

  void Add(std::string entry);
  /// The entries kept, oldest first.
  std::vector<std::string> Entries() const;
  /// The entries kept that start with the prefix ("Camera::"), in order.
  std::vector<std::string> EntriesOf(const std::string& prefix) const;
  /// How many entries were dropped, oldest first, to keep the capacity, since the last Clear.
  std::size_t Dropped() const;
  /// Empties the log and its count of dropped entries.
  void Clear();

 private:
  std::deque<std::string> m_entries;
  std::size_t m_dropped = 0;
};

/// Shared by a session and the objects it hands out, so that one log shows their calls in order.
using SharedCallLog = std::shared_ptr<CallLog>;

}  // namespace TarvCore
