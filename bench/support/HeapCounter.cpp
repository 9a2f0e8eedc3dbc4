/*
 * Replaces the global operator new and delete with forms over malloc and free that keep count
 * while a HeapCounter is open. The counter itself holds no data: it resets the shared figures,
 * raises the flag, and lowers it when destroyed.
 */
#include "HeapCounter.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

#include <malloc.h>

namespace QexBench {

namespace {

// Plain globals: the benchmarks run their work on one thread.
bool g_counting = false;
// The live bytes are signed because blocks allocated before the counter opened may be freed while
// it is open, which can take the sum below zero.
HeapFigures g_figures;

void* Allocate(std::size_t size) {
  // malloc may return null for size 0, whereas operator new must return a non-null pointer.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) throw std::bad_alloc();
  if (g_counting) {
    ++g_figures.allocations;
    // Counts the usable size, not the requested one, because Free can ask for the same number
    // again without being told a size.
    g_figures.liveBytes += static_cast<std::ptrdiff_t>(malloc_usable_size(block));
    if (g_figures.liveBytes > g_figures.peakBytes) g_figures.peakBytes = g_figures.liveBytes;
  }
  return block;
}

void Free(void* block) noexcept {
  if (!block) return;
  // The size has to be read before the block is released.
  if (g_counting) g_figures.liveBytes -= static_cast<std::ptrdiff_t>(malloc_usable_size(block));
  std::free(block);
}

}  // namespace

HeapCounter::HeapCounter() {
  // Nested counters would reset each other's figures. When this throws, the destructor does not
  // run, so the counter already open keeps counting.
  if (g_counting) throw std::logic_error("one heap counter at a time");
  g_figures = HeapFigures();
  g_counting = true;
}

HeapCounter::~HeapCounter() { g_counting = false; }

// Returns a copy; counting goes on afterwards.
HeapFigures HeapCounter::Read() const { return g_figures; }

}  // namespace QexBench

// The replaced allocation functions (the aligned forms keep their defaults, which pair with
// each other).
void* operator new(std::size_t size) { return QexBench::Allocate(size); }
void* operator new[](std::size_t size) { return QexBench::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // An exception leaving a noexcept function would end the program, so failure becomes a null
  // pointer.
  try {
    return QexBench::Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return QexBench::Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
// The delete forms have to be replaced along with new, since their blocks come from malloc.
void operator delete(void* block) noexcept { QexBench::Free(block); }
void operator delete[](void* block) noexcept { QexBench::Free(block); }
void operator delete(void* block, std::size_t) noexcept { QexBench::Free(block); }
void operator delete[](void* block, std::size_t) noexcept { QexBench::Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { QexBench::Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { QexBench::Free(block); }
