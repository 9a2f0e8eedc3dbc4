/*
 * Holds the table of speed goals and judges each entry against the results of the benchmark runs.
 * Judge reads the figure and its floor through Read, which yields nothing when a run or counter is
 * absent, then compares the figure, or its ratio to the floor, with the goal. Format, Show and
 * ShowGoal only build the text of the verdict line; the comparison uses the unrounded numbers.
 */
#include "SpeedFigures.h"

#include <cstdio>
#include <optional>

namespace QexBench {

namespace {

// Decimal, not 2^30. Both the memory goal and the display use it, so the goal of 0.5 * kGigabyte
// is shown as "0.50 GB".
constexpr double kGigabyte = 1e9;

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The run and counter names must match what the benchmarks report, letter for letter; a name that
// differs shows up as "not measured", not as an error.
const std::vector<SpeedFigure>& Table() {
  // The script figures come from the script benchmark (bench/script): the calls from the runs
  // that time a command's loop and the floor's loop in turn (per call), the walk from its runs.
  static const std::vector<SpeedFigure> figures = {
      {"QEX.GetInstanceName(inst) from a script",
       {"ScriptPairGetInstanceName", "call_ns"},
       {"ScriptPairGetInstanceName", "floor_ns"},
       "an empty native function",
       GoalKind::TimesTheFloor,
       5},
      {"QEX.Policy.Export.STL.GetSaveMode() from a script",
       {"ScriptPairGetSaveMode", "call_ns"},
       {"ScriptPairGetSaveMode", "floor_ns"},
       "an empty native function",
       GoalKind::TimesTheFloor,
       4},
      {"one call through the generic path in C++",
       {"BM_GetInstanceNameCall"},
       {"BM_GetInstanceNameBare"},
       "the bare library call",
       GoalKind::Nanoseconds,
       500},
      {"\"LoadPS\" of 10k instances",
       {"LoadBesideParse/10000", "load_ns"},
       {"LoadBesideParse/10000", "parse_ns"},
       "a plain parse",
       GoalKind::TimesTheFloor,
       1.0},
      {"\"LoadPS\" of 100k instances",
       {"LoadBesideParse/100000", "load_ns"},
       {"LoadBesideParse/100000", "parse_ns"},
       "a plain parse",
       GoalKind::TimesTheFloor,
       1.0},
      {"\"LoadPS\" of 1M instances",
       {"LoadBesideParse/1000000", "load_ns"},
       {"LoadBesideParse/1000000", "parse_ns"},
       "a plain parse",
       GoalKind::TimesTheFloor,
       1.0},
      {"peak memory of loading 1M instances",
       {"LoadDocument/1000000", "peak_bytes"},
       {"LoadDocument/1000000", "structure_bytes"},
       "the loaded structure",
       GoalKind::Bytes,
       0.5 * kGigabyte},
      {"\"GetVizGeometry\", per element, 1M",
       {"BM_GetVizGeometry/1000000", "", 1000000},
       {"BM_PlainGeometryListing/1000000", "", 1000000},
       "a listing of bare pointer pairs",
       GoalKind::TimesTheFloor,
       3},
      {"\"GetVizGeometry\", per element, 10k",
       {"BM_GetVizGeometry/10000", "", 10000},
       {"BM_PlainGeometryListing/10000", "", 10000},
       "a listing of bare pointer pairs",
       GoalKind::Nanoseconds,
       10},
      {"QEX.GetInstances() from a script, per instance, 100k",
       {"ScriptGetInstances/100000", "", 100000},
       {"BM_GetInstances/100000", "", 100000},
       "the C++ command",
       GoalKind::Nanoseconds,
       1000},
      {"\"ActivateCaptureOrView\" of a view of 1M PMI",
       {"BM_ActivateCaptureOrView/1000000"},
       {"BM_PlainMemberPass/1000000"},
       "a pass over a std::unordered_set of the members",
       GoalKind::Nanoseconds,
       500e6},
      {"\"HighlightPMI\" of a PMI of a view of 1M PMI",
       {"BM_HighlightPMI/1000000"},
       {"BM_PlainMemberPass/1000000"},
       "a pass over a std::unordered_set of the members",
       GoalKind::Nanoseconds,
       500e6},
  };
  return figures;
}

// The divisor applies to times and counters alike: a real time of 3,000,000 ns with divisor
// 1,000,000 gives 3 ns per element. A missing counter gives nullopt and does not fall back to the
// real time.
std::optional<double> Read(const Reading& reading, const Results& results) {
  const auto run = results.find(reading.run);
  if (run == results.end()) return std::nullopt;
  double value = run->second.realTimeNs;
  if (!reading.counter.empty()) {
    const auto counter = run->second.counters.find(reading.counter);
    if (counter == run->second.counters.end()) return std::nullopt;
    value = counter->second;
  }
  return value / reading.divisor;
}

// The pattern must hold exactly one conversion for a double. Text beyond 63 characters would be
// cut off by snprintf, not overflow the buffer.
std::string Format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// Times in the unit that keeps them short; counters in bytes are shown in gigabytes.
std::string Show(double value, bool bytes) {
  if (bytes) return Format("%.2f GB", value / kGigabyte);
  // The unit is chosen before rounding: 1500 gives "1.50 µs" and 500e6 gives "500.0 ms", but
  // 999.96 still counts as nanoseconds and prints "1000.0 ns".
  if (value < 1e3) return Format("%.1f ns", value);
  if (value < 1e6) return Format("%.2f µs", value / 1e3);
  if (value < 1e9) return Format("%.1f ms", value / 1e6);
  return Format("%.2f s", value / 1e9);
}

// Uses the same formatting as the measured values, so that goal and figure can be compared by eye:
// 500 nanoseconds becomes "<= 500.0 ns", a factor of 5 "<= 5.0x the floor".
std::string ShowGoal(const SpeedFigure& figure) {
  switch (figure.goalKind) {
    case GoalKind::TimesTheFloor:
      return "<= " + Format("%.1f", figure.goal) + "x the floor";
    case GoalKind::Nanoseconds:
      return "<= " + Show(figure.goal, false);
    case GoalKind::Bytes:
      return "<= " + Show(figure.goal, true);
  }
  // Reached only by a value outside the enumerators; each named kind returns above.
  return std::string();
}

}  // namespace

const std::vector<SpeedFigure>& SpeedFigures() { return Table(); }

// Missing runs do not throw; they are reported in the line. A typical line reads "one call through
// the generic path in C++: 420.0 ns; floor (the bare library call): 100.0 ns, ratio 4.20x; goal <=
// 500.0 ns: met".
Verdict Judge(const SpeedFigure& figure, const Results& results) {
  const bool bytes = figure.goalKind == GoalKind::Bytes;
  const std::optional<double> value = Read(figure.figure, results);
  const std::optional<double> floor = Read(figure.floor, results);
  Verdict verdict;
  // A missing floor matters only to a goal stated as a multiple of it; goals in nanoseconds or
  // bytes are judged on the value alone.
  verdict.measured = value.has_value() && (figure.goalKind != GoalKind::TimesTheFloor || floor.has_value());
  if (verdict.measured) {
    // A load of 1.2e9 ns beside a parse of 1.0e9 ns gives 1.2, which misses a goal of 1.0.
    // Reaching the goal exactly counts as met.
    const double judged = figure.goalKind == GoalKind::TimesTheFloor ? *value / *floor : *value;
    verdict.met = judged <= figure.goal;
  }

  std::string line = figure.label + ": ";
  line += value ? Show(*value, bytes) : std::string("not measured");
  line += "; floor (" + figure.floorLabel + "): " + (floor ? Show(*floor, bytes) : std::string("not measured"));
  // The ratio is shown for every goal kind once both readings exist, but left out for a floor of
  // zero. Being rounded, it can read "1.00x" beside "NOT met" when the true ratio is 1.004.
  if (value && floor && *floor > 0) line += ", ratio " + Format("%.2f", *value / *floor) + "x";
  line += "; goal " + ShowGoal(figure) + ": ";
  line += !verdict.measured ? "not measured" : verdict.met ? "met" : "NOT met";
  verdict.line = line;
  return verdict;
}

}  // namespace QexBench
