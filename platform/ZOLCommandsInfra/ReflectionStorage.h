#pragma once
/// The memory of one command's reflection information: its property implementations and the
/// texts they carry, carved from a few blocks instead of one heap allocation each. The storage
/// is shared: property handles keep it alive through the aliasing shared pointers it hands out,
/// so a handle may outlive the command that registered it, as with separately allocated
/// implementations. A storage serves one thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

#include "PlatformExport.h"

class TARV_PLATFORM_API ReflectionStorage {
  struct Key {};

 public:
  /// A new, empty storage; its first block comes with it in one allocation.
  static std::shared_ptr<ReflectionStorage> Create();
  /// For Create only (the key is private).
  explicit ReflectionStorage(Key);

  /// Destroys the objects made here, the newest first, then frees the blocks.
  ~ReflectionStorage();
  ReflectionStorage(const ReflectionStorage&) = delete;
  ReflectionStorage& operator=(const ReflectionStorage&) = delete;

  /// A copy of `text` that lives as long as the storage; an empty text takes no room.
  std::string_view CopyText(std::string_view text);
  std::wstring_view CopyText(std::wstring_view text);

  /// Constructs an X in `storage` and shares it: the pointer keeps the whole storage alive.
  /// X is destroyed with the storage.
  template <class X, class... Args>
  static std::shared_ptr<X> MakeShared(const std::shared_ptr<ReflectionStorage>& storage, Args&&... args) {
    // The object's record sits in front of it; it is linked only once the object exists.
    constexpr std::size_t offset = (sizeof(Owned) + alignof(X) - 1) / alignof(X) * alignof(X);
    constexpr std::size_t alignment = alignof(X) > alignof(Owned) ? alignof(X) : alignof(Owned);
    unsigned char* memory = static_cast<unsigned char*>(storage->Allocate(offset + sizeof(X), alignment));
    X* object = new (memory + offset) X(std::forward<Args>(args)...);
    storage->Adopt(reinterpret_cast<Owned*>(memory), object,
                   [](void* owned) noexcept { static_cast<X*>(owned)->~X(); });
    return std::shared_ptr<X>(storage, object);
  }

  /// A standard allocator over a storage, for the containers of one command's reflection
  /// information: their buffers are carved from the blocks, and a buffer given back stays
  /// there until the storage goes (containers grown past their first room waste a little of
  /// it). The allocator does not keep the storage alive: a container that uses one must go
  /// before its storage. One made without a storage uses the heap. A container copied from
  /// one over a storage keeps its own allocator, or uses the heap when it is new: the copy may
  /// outlive the storage.
  template <class T>
  class Allocator {
   public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    Allocator() noexcept = default;
    explicit Allocator(ReflectionStorage* storage) noexcept : storage_(storage) {}
    template <class U>
    Allocator(const Allocator<U>& other) noexcept : storage_(other.storage_) {}  // NOLINT(google-explicit-constructor)

    Allocator select_on_container_copy_construction() const noexcept { return Allocator(); }

    T* allocate(std::size_t count) {
      if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
      if (!storage_) return static_cast<T*>(::operator new(count * sizeof(T)));
      return static_cast<T*>(storage_->Allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* memory, std::size_t) noexcept {
      if (!storage_) ::operator delete(memory);
    }

    template <class U>
    bool operator==(const Allocator<U>& other) const noexcept {
      return storage_ == other.storage_;
    }
    template <class U>
    bool operator!=(const Allocator<U>& other) const noexcept {
      return storage_ != other.storage_;
    }

   private:
    template <class U>
    friend class Allocator;
    ReflectionStorage* storage_ = nullptr;
  };

  /// Bytes taken from the blocks so far (alignment included).
  std::size_t GetUsedBytes() const { return used_; }
  /// Blocks allocated beyond the first.
  std::size_t GetExtraBlockCount() const { return extraBlocks_; }

 private:
  struct Owned {
    Owned* next;
    void* object;
    void (*destroy)(void*) noexcept;
  };
  struct Block;

  /// `size` bytes aligned to `alignment`, a power of two; the common case stays inline.
  void* Allocate(std::size_t size, std::size_t alignment) {
    const std::size_t padding = static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(next_)) & (alignment - 1);
    if (padding + size > static_cast<std::size_t>(end_ - next_)) return AllocateInNewBlock(size, alignment);
    unsigned char* memory = next_ + padding;
    next_ = memory + size;
    used_ += padding + size;
    return memory;
  }
  void* AllocateInNewBlock(std::size_t size, std::size_t alignment);
  void Adopt(Owned* record, void* object, void (*destroy)(void*) noexcept);

  // Sized so that the storage with its shared count, and each further block, stays within the
  // sizes that common allocators serve from per-thread caches (1 KiB): larger blocks cost more
  // to allocate and free than the whole of a small command's registration.
  static constexpr std::size_t kFirstBlockSize = 928;

  Owned* owned_ = nullptr;
  Block* blocks_ = nullptr;  // the blocks beyond the first, newest first
  unsigned char* next_;
  unsigned char* end_;
  std::size_t used_ = 0;
  std::size_t extraBlocks_ = 0;
  alignas(std::max_align_t) unsigned char first_[kFirstBlockSize];
};
