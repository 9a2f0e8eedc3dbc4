#pragma once
/// Identifier of a selectable entity; a default-built id is empty.
#include <cstdint>

namespace ZOLVizCore {

/// The selectable entity of the visualization data. Empty when default-constructed.
class EntityId {
 public:
  EntityId() = default;
  explicit EntityId(std::uint64_t value) : m_value(value), m_valid(true) {}

  bool IsValid() const { return m_valid; }
  std::uint64_t GetValue() const { return m_value; }

  friend bool operator==(const EntityId& a, const EntityId& b) {
    return a.m_valid == b.m_valid && a.m_value == b.m_value;
  }
  friend bool operator!=(const EntityId& a, const EntityId& b) { return !(a == b); }
  friend bool operator<(const EntityId& a, const EntityId& b) {
    return a.m_valid != b.m_valid ? !a.m_valid : a.m_value < b.m_value;
  }

 private:
  std::uint64_t m_value = 0;
  bool m_valid = false;
};

}  // namespace ZOLVizCore
