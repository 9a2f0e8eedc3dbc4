#pragma once
/// A command and its shared count in one allocation. A command class whose factory only
/// constructs it grants std::allocate_shared the use of its private constructor through
/// QEX_COMMAND_ALLOCATION(Class), which the declaration macros write; CreateCommand then makes
/// it so. Any other class keeps being made by its own factory.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace Tarv::Qex::detail {

/// std::allocator, but constructing through a friend's access.
template <class T>
struct CommandAllocator {
  using value_type = T;
  CommandAllocator() = default;
  template <class U>
  CommandAllocator(const CommandAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) { return std::allocator<T>().allocate(count); }
  void deallocate(T* memory, std::size_t count) noexcept { std::allocator<T>().deallocate(memory, count); }
  template <class U>
  void construct(U* memory) {
    ::new (static_cast<void*>(memory)) U();
  }
  template <class U>
  void destroy(U* object) noexcept {
    object->~U();
  }
  template <class U>
  bool operator==(const CommandAllocator<U>&) const noexcept {
    return true;
  }
  template <class U>
  bool operator!=(const CommandAllocator<U>&) const noexcept {
    return false;
  }
};

/// Whether X itself (not only a base of it) declared QEX_COMMAND_ALLOCATION.
template <class X, class = void>
struct AllocatesWithItsCount : std::false_type {};
template <class X>
struct AllocatesWithItsCount<X, std::void_t<typename X::QexAllocatedWithItsCount>>
    : std::is_same<typename X::QexAllocatedWithItsCount, X> {};

}  // namespace Tarv::Qex::detail

/// Inside class `Class`, whose factory returns `new Class()`: lets CreateCommand make it with
/// its shared count in one allocation.
#define QEX_COMMAND_ALLOCATION(Class)                  \
  template <class>                                     \
  friend struct ::Tarv::Qex::detail::CommandAllocator; \
                                                       \
 public:                                               \
  using QexAllocatedWithItsCount = Class;
