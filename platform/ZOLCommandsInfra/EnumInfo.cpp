#include "ZOLCommandsInfra/EnumInfo.h"

#include <utility>

int EnumInfo::AddValue(const std::string& name, int value) {
  if (!onHeap_ && count_ < kInline) {
    first_[count_] = Entry(name, value);
    return static_cast<int>(count_++);
  }
  if (!onHeap_) MoveToHeap(2 * kInline);
  heap_.emplace_back(name, value);
  return static_cast<int>(heap_.size()) - 1;
}

void EnumInfo::Reserve(std::size_t count) {
  if (onHeap_) {
    heap_.reserve(count);
  } else if (count > kInline) {
    MoveToHeap(count);
  }
}

void EnumInfo::MoveToHeap(std::size_t room) {
  heap_.reserve(room > count_ ? room : count_);
  for (std::size_t i = 0; i < count_; ++i) heap_.push_back(std::move(first_[i]));
  count_ = 0;
  onHeap_ = true;
}
