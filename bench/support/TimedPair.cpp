/*
 * Times two steps back to back in each iteration, sums their durations separately and reports them
 * as counters per unit. The benchmark's own real time covers both steps together, so readers of a
 * single step must use the counters.
 */
#include "TimedPair.h"

#include <chrono>

namespace QexBench {

void TimePair(benchmark::State& state, const std::function<bool()>& floor, const std::function<bool()>& measured,
              double unitsPerIteration, PairCounters counters, const char* failure) {
  using Clock = std::chrono::steady_clock;
  Clock::duration floorTime{};
  Clock::duration measuredTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool floorRan = floor();
    // One clock reading ends the floor and starts the measured step, leaving no gap between them.
    const auto middle = Clock::now();
    const bool measuredRan = measured();
    const auto end = Clock::now();
    // Checked after the last clock reading, so the check is not timed. A failed run leaves without
    // setting the counters.
    if (!floorRan || !measuredRan) {
      state.SkipWithError(failure);
      return;
    }
    floorTime += middle - start;
    measuredTime += end - middle;
  }
  // With 5 iterations of 10,000 units, a total of 10 ms is 10,000,000 / 50,000 = 200 ns per unit.
  const double units = static_cast<double>(state.iterations()) * unitsPerIteration;
  const double floorNs = static_cast<double>(std::chrono::nanoseconds(floorTime).count()) / units;
  const double measuredNs = static_cast<double>(std::chrono::nanoseconds(measuredTime).count()) / units;
  state.counters[counters.floor] = floorNs;
  state.counters[counters.measured] = measuredNs;
  state.counters["ratio"] = measuredNs / floorNs;
}

}  // namespace QexBench
