#include "ZOLCommandsInfra/EnumInfo.h"

#include <new>
#include <utility>

EnumInfo::EnumInfo() noexcept : entries_(Inline()) {}

// Delegating: should an entry fail to copy, the destructor frees what was made.
EnumInfo::EnumInfo(const EnumInfo& other) : EnumInfo() {
  Reserve(other.size_);
  for (const_iterator entry = other.Begin(); entry != other.End(); ++entry) AddValue(entry->first, entry->second);
}

EnumInfo::EnumInfo(EnumInfo&& other) noexcept : EnumInfo() { Take(other); }

EnumInfo& EnumInfo::operator=(const EnumInfo& other) {
  if (this != &other) {
    EnumInfo copy(other);
    Clear();
    Take(copy);
  }
  return *this;
}

EnumInfo& EnumInfo::operator=(EnumInfo&& other) noexcept {
  if (this != &other) {
    Clear();
    Take(other);
  }
  return *this;
}

EnumInfo::~EnumInfo() { Clear(); }

int EnumInfo::AddValue(const std::string& name, int value) {
  if (size_ < capacity_) {
    new (entries_ + size_) Entry(name, value);
  } else {
    // Made before growing: `name` may be one of the entries that growing moves away.
    Entry entry(name, value);
    Grow(2 * capacity_);
    new (entries_ + size_) Entry(std::move(entry));
  }
  return static_cast<int>(size_++);
}

void EnumInfo::Reserve(std::size_t count) {
  if (count > capacity_) Grow(count);
}

void EnumInfo::Grow(std::size_t capacity) {
  auto* block = static_cast<Entry*>(::operator new(capacity * sizeof(Entry)));
  for (std::size_t i = 0; i < size_; ++i) {
    new (block + i) Entry(std::move(entries_[i]));
    entries_[i].~Entry();
  }
  if (!IsInline()) ::operator delete(entries_);
  entries_ = block;
  capacity_ = capacity;
}

void EnumInfo::Clear() noexcept {
  for (std::size_t i = 0; i < size_; ++i) entries_[i].~Entry();
  if (!IsInline()) ::operator delete(entries_);
  entries_ = Inline();
  size_ = 0;
  capacity_ = kInline;
}

void EnumInfo::Take(EnumInfo& other) noexcept {
  if (other.IsInline()) {
    for (std::size_t i = 0; i < other.size_; ++i) {
      new (entries_ + i) Entry(std::move(other.entries_[i]));
      other.entries_[i].~Entry();
    }
    size_ = other.size_;
  } else {
    entries_ = other.entries_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.entries_ = other.Inline();
    other.capacity_ = kInline;
  }
  other.size_ = 0;
}
