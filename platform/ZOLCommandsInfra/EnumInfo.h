#pragma once
/// An ordered table of (name, value) pairs that shows and parses an enumerated option. Tables
/// are built anew for each use, and most are small: the first few entries live in the table
/// itself, and only a longer table moves them to the heap.
#include <cstddef>
#include <string>
#include <utility>

#include "ZOLCommandsInfra/ZOLCommandsNamespace.h"

class TARV_PLATFORM_API EnumInfo {
 public:
  using Entry = std::pair<std::string, int>;
  using const_iterator = const Entry*;

  EnumInfo() noexcept;
  EnumInfo(const EnumInfo& other);
  EnumInfo(EnumInfo&& other) noexcept;
  EnumInfo& operator=(const EnumInfo& other);
  EnumInfo& operator=(EnumInfo&& other) noexcept;
  ~EnumInfo();

  /// Appends an entry; returns its position.
  int AddValue(const std::string& name, int value);
  /// Makes room for `count` entries in all, so that adding them allocates at most once.
  void Reserve(std::size_t count);
  const_iterator Begin() const { return entries_; }
  const_iterator End() const { return entries_ + size_; }
  std::size_t Size() const { return size_; }

 private:
  static constexpr std::size_t kInline = 4;
  Entry* Inline() { return reinterpret_cast<Entry*>(inline_); }
  bool IsInline() const { return entries_ == reinterpret_cast<const Entry*>(inline_); }
  /// Moves the entries to a heap block of `capacity` entries.
  void Grow(std::size_t capacity);
  /// Destroys the entries and frees a heap block; the table is empty and inline afterwards.
  void Clear() noexcept;
  /// Takes the entries of `other`, which is left empty; this table is empty on entry.
  void Take(EnumInfo& other) noexcept;

  Entry* entries_;
  std::size_t size_ = 0;
  std::size_t capacity_ = kInline;
  alignas(Entry) unsigned char inline_[kInline * sizeof(Entry)];
};
