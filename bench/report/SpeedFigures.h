#pragma once
/// The figures of the speed goals: each read from a benchmark run beside the floor it is held
/// against, and judged by its goal.
#include <string>
#include <utility>
#include <vector>

#include "BenchResults.h"

namespace QexBench {

/// One number of a run: its median real time, or one of its counters; divided by `divisor`
/// (a per-instance figure of a run over many instances).
struct Reading {
  Reading(std::string runName, std::string counterName = std::string(), double by = 1)
      : run(std::move(runName)), counter(std::move(counterName)), divisor(by) {}
  std::string run;
  std::string counter;  ///< empty: the real time, in nanoseconds
  double divisor;
};

enum class GoalKind {
  TimesTheFloor,  ///< the figure is at most `goal` times the floor
  Nanoseconds,    ///< the figure is at most `goal` nanoseconds
  Bytes,          ///< the figure is at most `goal` bytes
};

struct SpeedFigure {
  std::string label;
  Reading figure;
  Reading floor;
  std::string floorLabel;
  GoalKind goalKind;
  double goal;
};

/// The figures, in the order of the table of goals.
const std::vector<SpeedFigure>& SpeedFigures();

/// What the results say of one figure.
struct Verdict {
  bool measured = false;  ///< the figure's run is in the results
  bool met = false;
  std::string line;  ///< the figure, its floor, its goal and the verdict, on one line
};

Verdict Judge(const SpeedFigure& figure, const Results& results);

}  // namespace QexBench
