/*
 * Turns the JSON of a benchmark output into one RunResult per run name. AddResults chooses the
 * entries that count, NanosecondsPer brings their times to nanoseconds, and IsRunField separates
 * user counters from the fields that stand beside them. The caller's map is added to and not
 * cleared, so successive calls merge several outputs.
 */
#include "BenchResults.h"

#include <stdexcept>

namespace QexBench {

namespace {

// The fields of a run that are not user counters.
const char* const kRunFields[] = {"name",
                                  "family_index",
                                  "per_family_instance_index",
                                  "run_name",
                                  "run_type",
                                  "repetitions",
                                  "repetition_index",
                                  "threads",
                                  "iterations",
                                  "real_time",
                                  "cpu_time",
                                  "time_unit",
                                  "aggregate_name",
                                  "aggregate_unit",
                                  "error_occurred",
                                  "error_message",
                                  "big_o",
                                  "rms",
                                  "label"};

// A numeric key missing from the list is stored as a counter, so a new numeric field of the output
// has to be added there.
bool IsRunField(const std::string& key) {
  for (const char* field : kRunFields)
    if (key == field) return true;
  return false;
}

double NanosecondsPer(const std::string& unit) {
  if (unit == "ns") return 1;
  if (unit == "us") return 1e3;
  if (unit == "ms") return 1e6;
  if (unit == "s") return 1e9;
  throw std::invalid_argument("unknown time unit \"" + unit + "\"");
}

}  // namespace

void AddResults(const nlohmann::json& output, Results& results) {
  // The order matters: operator[] on a const json must not be given a missing key.
  if (!output.is_object() || !output.contains("benchmarks") || !output["benchmarks"].is_array())
    throw std::invalid_argument("not a benchmark output: no list \"benchmarks\"");
  for (const auto& run : output["benchmarks"]) {
    if (run.value("error_occurred", false)) continue;
    const std::string runType = run.value("run_type", "iteration");
    const bool median = runType == "aggregate" && run.value("aggregate_name", "") == "median";
    if (runType == "aggregate" && !median) continue;
    // The name of an aggregate carries a suffix such as "_median" and run_name does not, so the
    // median lands under the key of its repetitions.
    const std::string name = run.value("run_name", run.value("name", ""));
    // A median replaces a single run of the same name; a single run never replaces a median.
    if (!median && results.count(name)) continue;
    RunResult result;
    result.realTimeNs = run.at("real_time").get<double>() * NanosecondsPer(run.value("time_unit", "ns"));
    for (const auto& [key, value] : run.items())
      if (!IsRunField(key) && value.is_number()) result.counters[key] = value.get<double>();
    // Replaces the whole entry, so counters of an earlier single run do not linger beside the
    // median's.
    results[name] = result;
  }
}

}  // namespace QexBench
