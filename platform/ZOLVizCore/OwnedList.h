#pragma once
/// A list of element pointers that owns what it points to; nulls are kept as list items.
#include <cstddef>
#include <memory>
#include <vector>

#include "ZOLVizCore/VizOwned.h"

namespace ZOLVizCore {

/// The ordered pointer list that the library hands out by const reference, plus its ownership.
/// A null item stays in the list at its place. Each item gets the list's owner as its owner.
template <class T>
class OwnedList {
 public:
  const std::vector<T*>& Items() const { return m_items; }
  std::size_t Size() const { return m_items.size(); }

  /// Appends the item (null allowed), owned by `owner`, and returns it.
  T* Add(const VizOwned& owner, std::unique_ptr<T> item) {
    T* raw = item.get();
    // Room first, so that a failed allocation leaves the item with its caller. Growing
    // geometrically keeps a long run of additions linear.
    if (m_items.size() == m_items.capacity()) m_items.reserve(m_items.capacity() < 8 ? 8 : 2 * m_items.capacity());
    if (item) {
      item->SetOwner(&owner);
      m_owned.push_back(std::move(item));
    }
    m_items.push_back(raw);
    return raw;
  }

 private:
  std::vector<T*> m_items;
  std::vector<std::unique_ptr<T>> m_owned;
};

}  // namespace ZOLVizCore
