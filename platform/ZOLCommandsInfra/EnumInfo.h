#pragma once
/// An ordered table of (name, value) pairs that shows and parses an enumerated option. Tables
/// are built anew for each use, and most are small: the first few entries live in the table
/// itself, and only a longer table moves them to the heap.
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ZOLCommandsInfra/ZOLCommandsNamespace.h"

class TARV_PLATFORM_API EnumInfo {
 public:
  using Entry = std::pair<std::string, int>;
  using const_iterator = const Entry*;

  /// Appends an entry; returns its position.
  int AddValue(const std::string& name, int value);
  /// Makes room for `count` entries in all, so that adding them allocates at most once.
  void Reserve(std::size_t count);
  const_iterator Begin() const { return onHeap_ ? heap_.data() : first_.data(); }
  const_iterator End() const { return Begin() + Size(); }
  std::size_t Size() const { return onHeap_ ? heap_.size() : count_; }

 private:
  static constexpr std::size_t kInline = 4;
  void MoveToHeap(std::size_t room);

  std::array<Entry, kInline> first_;
  std::size_t count_ = 0;  // the entries in first_ while not on the heap
  std::vector<Entry> heap_;
  bool onHeap_ = false;
};
