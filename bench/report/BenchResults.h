#pragma once
/// The results of benchmark runs, read from Google Benchmark's JSON output: for each run (the
/// name a benchmark reports, "LoadDocument/10000"), its median real time and counters.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace QexBench {

struct RunResult {
  double realTimeNs = 0;
  std::map<std::string, double> counters;
};

/// Results by run name.
using Results = std::map<std::string, RunResult>;

/// Adds the runs of one output. Of repeated runs the median aggregate is taken; a run reported
/// only once is taken as it is. Throws std::invalid_argument for an output of another shape.
void AddResults(const nlohmann::json& output, Results& results);

}  // namespace QexBench
