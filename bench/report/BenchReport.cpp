// Prints one line per figure of the speed goals from the JSON outputs of the benchmark runs
// named on the command line: the figure, its floor, its goal and whether it is met. A goal not
// met is reported, not failed: the benchmarks measure, the tests judge behaviour.
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>

#include "BenchResults.h"
#include "SpeedFigures.h"

int main(int argc, char** argv) {
  QexBench::Results results;
  for (int i = 1; i < argc; ++i) {
    try {
      std::ifstream file(argv[i]);
      if (!file) throw std::runtime_error("cannot be read");
      QexBench::AddResults(nlohmann::json::parse(file), results);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", argv[i], e.what());
      return 2;
    }
  }
  int measured = 0;
  int met = 0;
  for (const auto& figure : QexBench::SpeedFigures()) {
    const QexBench::Verdict verdict = QexBench::Judge(figure, results);
    std::printf("%s\n", verdict.line.c_str());
    measured += verdict.measured ? 1 : 0;
    met += verdict.met ? 1 : 0;
  }
  std::printf("%d of %zu figures measured, %d of them met\n", measured, QexBench::SpeedFigures().size(), met);
  return 0;
}
