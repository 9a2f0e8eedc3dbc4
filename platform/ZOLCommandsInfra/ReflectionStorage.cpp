#include "ZOLCommandsInfra/ReflectionStorage.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

struct ReflectionStorage::Block {
  Block* next;
  std::size_t size;
  // The block's bytes follow the header.
  unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(this + 1); }
};

namespace {
// Alignments are powers of two: a mask, not a division, on this path of every registration.
std::size_t PaddingFor(const unsigned char* position, std::size_t alignment) {
  return static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(position)) & (alignment - 1);
}
}  // namespace

std::shared_ptr<ReflectionStorage> ReflectionStorage::Create() { return std::make_shared<ReflectionStorage>(Key()); }

ReflectionStorage::ReflectionStorage(Key) : next_(first_), end_(first_ + kFirstBlockSize) {}

ReflectionStorage::~ReflectionStorage() {
  for (Owned* record = owned_; record; record = record->next) record->destroy(record->object);
  while (blocks_) {
    Block* next = blocks_->next;
    ::operator delete(blocks_);
    blocks_ = next;
  }
}

void* ReflectionStorage::Allocate(std::size_t size, std::size_t alignment) {
  if (size > std::numeric_limits<std::size_t>::max() - sizeof(Block) - alignment)
    throw std::length_error("object too large for the reflection storage");
  std::size_t padding = PaddingFor(next_, alignment);
  if (padding + size > static_cast<std::size_t>(end_ - next_)) {
    // A new block at least as large as the first, large enough for the request.
    const std::size_t bytes = size + alignment > kFirstBlockSize ? size + alignment : kFirstBlockSize;
    auto* block = static_cast<Block*>(::operator new(sizeof(Block) + bytes));
    block->next = blocks_;
    block->size = bytes;
    blocks_ = block;
    ++extraBlocks_;
    next_ = block->Bytes();
    end_ = next_ + bytes;
    padding = PaddingFor(next_, alignment);
  }
  unsigned char* memory = next_ + padding;
  next_ = memory + size;
  used_ += padding + size;
  return memory;
}

ReflectionStorage::Owned* ReflectionStorage::NewRecord() {
  return static_cast<Owned*>(Allocate(sizeof(Owned), alignof(Owned)));
}

void ReflectionStorage::Adopt(Owned* record, void* object, void (*destroy)(void*) noexcept) {
  record->next = owned_;
  record->object = object;
  record->destroy = destroy;
  owned_ = record;
}

std::string_view ReflectionStorage::CopyText(std::string_view text) {
  if (text.empty()) return {};
  auto* copy = static_cast<char*>(Allocate(text.size(), alignof(char)));
  std::memcpy(copy, text.data(), text.size());
  return {copy, text.size()};
}

std::wstring_view ReflectionStorage::CopyText(std::wstring_view text) {
  if (text.empty()) return {};
  if (text.size() > std::numeric_limits<std::size_t>::max() / sizeof(wchar_t) - alignof(wchar_t))
    throw std::length_error("text too long for the reflection storage");
  auto* copy = static_cast<wchar_t*>(Allocate(text.size() * sizeof(wchar_t), alignof(wchar_t)));
  std::memcpy(copy, text.data(), text.size() * sizeof(wchar_t));
  return {copy, text.size()};
}
