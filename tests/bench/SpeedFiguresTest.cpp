// The benchmark report: reading Google Benchmark's output (medians over single runs, time
// units, counters, runs to leave out) and judging each figure against its floor and goal.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "BenchResults.h"
#include "SpeedFigures.h"

namespace {

using QexBench::GoalKind;
using QexBench::Results;
using QexBench::SpeedFigure;

// Builds one entry of the report. An aggregate suffixes only "name", while "run_name" keeps the
// bare one: "Repeated" with "median" gives the name "Repeated_median" and the run name "Repeated",
// and the tests look results up under the bare name.
nlohmann::json RunEntry(const std::string& name, double time, const std::string& unit,
                        const std::string& type = "iteration", const std::string& aggregate = "") {
  // The braces become a JSON object, not an array, because each element is a pair that starts with
  // a string.
  nlohmann::json run = {{"name", name},     {"run_name", name},  {"run_type", type}, {"real_time", time},
                        {"cpu_time", time}, {"time_unit", unit}, {"iterations", 10}};
  if (!aggregate.empty()) {
    run["aggregate_name"] = aggregate;
    run["name"] = name + "_" + aggregate;
  }
  return run;
}

TEST(BenchResults, TakeTheMedianOfRepeatedRunsAndASingleRunAsItIs) {
  // The explicit array() matters: empty braces in its place would make the value null instead of
  // an empty list.
  nlohmann::json output = {{"benchmarks", nlohmann::json::array()}};
  auto& runs = output["benchmarks"];
  runs.push_back(RunEntry("Repeated", 9, "ns"));
  runs.push_back(RunEntry("Repeated", 1, "ns"));
  runs.push_back(RunEntry("Repeated", 5, "ns", "aggregate", "mean"));
  // The median 4 differs from the single runs (9 and 1), their mean (5) and the stddev (2), so a
  // result of 4 can come from this entry alone.
  runs.push_back(RunEntry("Repeated", 4, "ns", "aggregate", "median"));
  runs.push_back(RunEntry("Repeated", 2, "ns", "aggregate", "stddev"));
  runs.push_back(RunEntry("Once/1000", 2.5, "ms"));
  nlohmann::json withCounters = RunEntry("Counted", 3, "us");
  // An extra numeric field is read as a counter. The text field "label" is not, nor is
  // "iterations", although that one is a number.
  withCounters["peak_bytes"] = 1234.0;
  withCounters["label"] = "not a counter";
  runs.push_back(withCounters);
  nlohmann::json failed = RunEntry("Failed", 1, "ns");
  // The entry still has a usable time and unit, so this flag is what keeps it out of the results.
  failed["error_occurred"] = true;
  runs.push_back(failed);
  // The run name is "Once", not "Once/1000", so an entry wrongly taken over would appear under a
  // key of its own, which the last check looks for.
  nlohmann::json bigO = RunEntry("Once", 1, "ns", "aggregate", "BigO");
  runs.push_back(bigO);

  Results results;
  QexBench::AddResults(output, results);
  EXPECT_EQ(results.at("Repeated").realTimeNs, 4);
  // 2.5 ms times 1e6 gives 2.5e6 ns, and 3 us times 1e3 gives 3e3 ns. These values are exact in a
  // double, so plain equality will do.
  EXPECT_EQ(results.at("Once/1000").realTimeNs, 2.5e6);
  EXPECT_EQ(results.at("Counted").realTimeNs, 3e3);
  EXPECT_EQ(results.at("Counted").counters.at("peak_bytes"), 1234);
  EXPECT_EQ(results.at("Counted").counters.count("label"), 0u);
  EXPECT_EQ(results.at("Counted").counters.count("iterations"), 0u);
  EXPECT_EQ(results.count("Failed"), 0u);
  EXPECT_EQ(results.count("Once"), 0u);
}

TEST(BenchResults, RefuseAnOutputOfAnotherShapeOrUnit) {
  Results results;
  // Three refusals: a top level that is an array, an object without "benchmarks", and an entry
  // whose time unit is unknown.
  EXPECT_THROW(QexBench::AddResults(nlohmann::json::array(), results), std::invalid_argument);
  EXPECT_THROW(QexBench::AddResults({{"context", {}}}, results), std::invalid_argument);
  EXPECT_THROW(QexBench::AddResults({{"benchmarks", {RunEntry("X", 1, "fortnights")}}}, results),
               std::invalid_argument);
}

TEST(SpeedFigures, EachFigureIsJudgedByItsKindOfGoal) {
  Results results;
  results["Fast"].realTimeNs = 400;
  results["Slow"].realTimeNs = 900;
  results["Floor"].realTimeNs = 200;
  // Times and counters are separate sources: a figure that names a counter, such as "peak", reads
  // it here instead of the run's time.
  results["Load"].counters = {{"peak", 6e8}, {"kept", 2e8}};
  results["Walk"].realTimeNs = 50e6;

  struct Case {
    // The initialisers give the label, the measured run, the floor run, the floor's name, the kind
    // of goal and the goal. A run may add a counter name and a divisor: 50e6 ns over 1e5 instances
    // gives the 500.0 ns of "per instance". The goal itself still counts as met: 400 / 200 is
    // exactly the 2.00x allowed, while 900 / 200 = 4.50x misses 4.
    SpeedFigure figure;
    bool measured;
    // False whenever the figure is not measured, so a missing run can't pass as a goal reached.
    bool met;
    const char* shown;  // a part of the line
  };
  const Case cases[] = {
      {{"ratio met", {"Fast"}, {"Floor"}, "floor", GoalKind::TimesTheFloor, 2}, true, true, "ratio 2.00x"},
      {{"ratio missed", {"Slow"}, {"Floor"}, "floor", GoalKind::TimesTheFloor, 4}, true, false, "ratio 4.50x"},
      {{"time met", {"Fast"}, {"Floor"}, "floor", GoalKind::Nanoseconds, 500}, true, true, "400.0 ns"},
      {{"time missed", {"Slow"}, {"Floor"}, "floor", GoalKind::Nanoseconds, 500}, true, false, "900.0 ns"},
      {{"bytes missed", {"Load", "peak"}, {"Load", "kept"}, "kept", GoalKind::Bytes, 5e8}, true, false, "0.60 GB"},
      {{"bytes met", {"Load", "kept"}, {"Load", "peak"}, "peak", GoalKind::Bytes, 5e8}, true, true, "0.20 GB"},
      {{"per instance", {"Walk", "", 1e5}, {"Floor"}, "floor", GoalKind::Nanoseconds, 1000}, true, true, "500.0 ns"},
      {{"no run", {"Absent"}, {"Floor"}, "floor", GoalKind::Nanoseconds, 500}, false, false, "not measured"},
      {{"no counter", {"Load", "absent"}, {"Load", "kept"}, "kept", GoalKind::Bytes, 5e8},
       false,
       false,
       "not measured"},
      {{"no floor", {"Fast"}, {"Absent"}, "floor", GoalKind::TimesTheFloor, 2}, false, false, "not measured"},
      // An absolute goal needs no floor to be judged.
      {{"floorless", {"Fast"}, {"Absent"}, "floor", GoalKind::Nanoseconds, 500}, true, true, "met"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figure.label);
    const QexBench::Verdict verdict = QexBench::Judge(c.figure, results);
    EXPECT_EQ(verdict.measured, c.measured);
    EXPECT_EQ(verdict.met, c.met);
    EXPECT_NE(verdict.line.find(c.shown), std::string::npos) << verdict.line;
    // rfind with position 0 can match only at the start, so this checks that the line begins with
    // the label.
    EXPECT_EQ(verdict.line.rfind(c.figure.label, 0), 0u) << verdict.line;
    // "Not measured" is decided first, as such a figure also has met == false. The colon in ":
    // met" keeps it from matching the end of "NOT met".
    const std::string ending = !c.measured ? "not measured" : c.met ? ": met" : "NOT met";
    EXPECT_EQ(verdict.line.substr(verdict.line.size() - ending.size()), ending) << verdict.line;
  }
}

TEST(SpeedFigures, TheTableHasOneLineOfItsOwnPerGoalAndNoneIsMeasuredWithoutResults) {
  std::set<std::string> labels;
  for (const auto& figure : QexBench::SpeedFigures()) {
    // insert() reports false in second for a label already in the set, so a duplicate fails here
    // by name.
    EXPECT_TRUE(labels.insert(figure.label).second) << figure.label;
    EXPECT_FALSE(QexBench::Judge(figure, Results()).measured) << figure.label;
  }
  // Has to change along with the table whenever a figure is added or removed.
  EXPECT_EQ(labels.size(), 12u);
}

}  // namespace
