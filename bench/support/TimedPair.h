#pragma once
/// A measured step and its floor run in turn within each iteration, each timed on its own, so
/// that both meet the machine in the same state: on a shared machine either one alone moves by
/// a quarter to a third from one run to the next.
#include <benchmark/benchmark.h>

#include <functional>

namespace QexBench {

/// The counters of a pair: the nanoseconds of the floor and of the measured step, each per unit.
struct PairCounters {
  const char* floor;
  const char* measured;
};

/// Runs `floor` then `measured` in each iteration of `state`; either returning false ends the
/// run with `failure`. Reports the nanoseconds of each per unit (`unitsPerIteration` units in
/// one iteration) as `counters`, and their ratio, measured over floor, as "ratio".
void TimePair(benchmark::State& state, const std::function<bool()>& floor, const std::function<bool()>& measured,
              double unitsPerIteration, PairCounters counters, const char* failure);

}  // namespace QexBench
