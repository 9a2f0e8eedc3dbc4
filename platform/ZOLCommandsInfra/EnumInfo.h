#pragma once
/// An ordered table of (name, value) pairs that shows and parses an enumerated option.
#include <string>
#include <utility>
#include <vector>

#include "ZOLCommandsInfra/ZOLCommandsNamespace.h"

class TARV_PLATFORM_API EnumInfo {
 public:
  using Entry = std::pair<std::string, int>;
  using const_iterator = std::vector<Entry>::const_iterator;

  /// Appends an entry; returns its position.
  int AddValue(const std::string& name, int value);
  int AddValue(std::string&& name, int value);
  /// Makes room for `count` entries in all, so that adding them allocates once.
  void Reserve(std::size_t count) { entries_.reserve(count); }
  const_iterator Begin() const { return entries_.begin(); }
  const_iterator End() const { return entries_.end(); }
  std::size_t Size() const { return entries_.size(); }

 private:
  std::vector<Entry> entries_;
};
