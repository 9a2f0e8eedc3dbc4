#include "TarvCore/CallLog.h"

namespace TarvCore {

void CallLog::Add(std::string entry) { m_entries.push_back(std::move(entry)); }
const std::vector<std::string>& CallLog::Entries() const { return m_entries; }

std::vector<std::string> CallLog::EntriesOf(const std::string& prefix) const {
  std::vector<std::string> result;
  for (const std::string& entry : m_entries)
    if (entry.compare(0, prefix.size(), prefix) == 0) result.push_back(entry);
  return result;
}

void CallLog::Clear() { m_entries.clear(); }

}  // namespace TarvCore
