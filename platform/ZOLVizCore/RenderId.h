#pragma once
/// Identifier of a drawable in the 3D view; a default-built id is empty.
#include <cstdint>

namespace ZOLVizCore {

/// The render id of an element in the 3D view. Empty when default-constructed.
class RenderId {
 public:
  RenderId() = default;
  explicit RenderId(std::uint64_t value) : m_value(value), m_valid(true) {}

  bool IsValid() const { return m_valid; }
  std::uint64_t GetValue() const { return m_value; }

  friend bool operator==(const RenderId& a, const RenderId& b) {
    return a.m_valid == b.m_valid && a.m_value == b.m_value;
  }
  friend bool operator!=(const RenderId& a, const RenderId& b) { return !(a == b); }
  friend bool operator<(const RenderId& a, const RenderId& b) {
    return a.m_valid != b.m_valid ? !a.m_valid : a.m_value < b.m_value;
  }

 private:
  std::uint64_t m_value = 0;
  bool m_valid = false;
};

}  // namespace ZOLVizCore
