#pragma once
/// Counts what a stretch of code takes from the heap through operator new: the number of
/// allocations, the bytes live at its end and the most bytes live at once. The benchmarks
/// replace the global allocation functions with counting ones; counting costs one test of a
/// flag per allocation while no counter is open, so timed loops run at full speed.
#include <cstddef>

namespace QexBench {

/// What the heap did while a HeapCounter was open.
struct HeapFigures {
  std::size_t allocations = 0;
  /// Bytes allocated and not yet freed when the counter was read, counted from its opening.
  std::ptrdiff_t liveBytes = 0;
  /// The highest liveBytes reached while open.
  std::ptrdiff_t peakBytes = 0;
};

/// Opens counting on construction; one counter at a time, one thread.
class HeapCounter {
 public:
  HeapCounter();
  ~HeapCounter();
  HeapCounter(const HeapCounter&) = delete;
  HeapCounter& operator=(const HeapCounter&) = delete;

  HeapFigures Read() const;
};

}  // namespace QexBench
