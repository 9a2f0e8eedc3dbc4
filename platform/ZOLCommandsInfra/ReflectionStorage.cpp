/*
 * Carves objects and texts from a chain of blocks by moving next_ forward towards end_. Allocate
 * serves a request from the current block and falls back to AllocateInNewBlock when it does not
 * fit; Adopt links a finished object into the list that the destructor walks. Single pieces are
 * not given back: their memory goes with the storage.
 */
#include "ZOLCommandsInfra/ReflectionStorage.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

struct ReflectionStorage::Block {
  Block* next;
  std::size_t size;  // keeps the bytes after the header aligned for any object
  // The block's bytes follow the header.
  unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(this + 1); }
};

std::shared_ptr<ReflectionStorage> ReflectionStorage::Create() { return std::make_shared<ReflectionStorage>(Key()); }

ReflectionStorage::ReflectionStorage(Key) : next_(first_), end_(first_ + kFirstBlockSize) {}

ReflectionStorage::~ReflectionStorage() {
  // Objects go before the blocks, since they and their records may lie in block memory.
  for (Owned* record = owned_; record; record = record->next) record->destroy(record->object);
  while (blocks_) {
    Block* next = blocks_->next;
    ::operator delete(blocks_);
    blocks_ = next;
  }
}

void* ReflectionStorage::AllocateInNewBlock(std::size_t size, std::size_t alignment) {
  // Keeps the sums below from wrapping round to a small block.
  if (size > std::numeric_limits<std::size_t>::max() - sizeof(Block) - alignment)
    throw std::length_error("object too large for the reflection storage");
  // A new block as large as the first, or as the request needs.
  const std::size_t bytes = size + alignment > kFirstBlockSize ? size + alignment : kFirstBlockSize;
  auto* block = static_cast<Block*>(::operator new(sizeof(Block) + bytes));
  block->next = blocks_;
  block->size = bytes;
  blocks_ = block;
  ++extraBlocks_;
  next_ = block->Bytes();
  end_ = next_ + bytes;
  // Does not come back here: the block holds size + alignment bytes and padding is at most
  // alignment - 1. For 1000 bytes aligned to 8 it has 1008, and at most 1007 are needed. Room left
  // in the previous block stays unused.
  return Allocate(size, alignment);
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
