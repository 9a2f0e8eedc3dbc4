#pragma once
/// An ordered record of the calls that the session and its view objects receive.
#include <memory>
#include <string>
#include <vector>

#include "PlatformExport.h"

namespace TarvCore {

/// Entries read "<Class>::<Operation>" with the arguments that matter in parentheses, for
/// example "Camera::SetMode(false)", "Scene::SelectRenderId(7)", "Session::ClearSelection".
/// A render or entity id is written as its number, an empty one as "-".
class TARV_PLATFORM_API CallLog {
 public:
  void Add(std::string entry);
  const std::vector<std::string>& Entries() const;
  /// The entries that start with the prefix ("Camera::"), in order.
  std::vector<std::string> EntriesOf(const std::string& prefix) const;
  void Clear();

 private:
  std::vector<std::string> m_entries;
};

/// Shared by a session and the objects it hands out, so that one log shows their calls in order.
using SharedCallLog = std::shared_ptr<CallLog>;

}  // namespace TarvCore
