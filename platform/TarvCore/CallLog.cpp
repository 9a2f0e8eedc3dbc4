/*
 * Keeps a bounded queue of call texts that can be read back whole or by prefix.
 */
#include "TarvCore/CallLog.h"

namespace TarvCore {

void CallLog::Add(std::string entry) {
  // Making room before the push keeps the size at the limit: with 10,000 entries held, the next
  // one removes the oldest and raises the dropped count by one.
  if (m_entries.size() == kCapacity) {
    m_entries.pop_front();
    ++m_dropped;
  }
  m_entries.push_back(std::move(entry));
}

std::vector<std::string> CallLog::Entries() const { return {m_entries.begin(), m_entries.end()}; }

std::vector<std::string> CallLog::EntriesOf(const std::string& prefix) const {
  std::vector<std::string> result;
  for (const std::string& entry : m_entries)
    if (entry.compare(0, prefix.size(), prefix) == 0) result.push_back(entry);
  return result;
}

std::size_t CallLog::Dropped() const { return m_dropped; }

void CallLog::Clear() {
  m_entries.clear();
  m_dropped = 0;
}

}  // namespace TarvCore
