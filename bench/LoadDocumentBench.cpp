// Loading product-structure documents of 10k, 100k and 1M instances.
//
// Each document is an assembly of sub-assemblies of 100 instances each (one sub-assembly
// instance and 99 part instances), every instance placed by a translation, the parts sharing
// ten references with a small mesh each. The documents are written once to the temporary
// folder; the timed part is ReadProductStructureFile (read, parse, build) and the destruction of
// the result. Loading is expected to grow linearly (the reported complexity) and 100k instances
// to load in well under a second in a release build.
//
// Beside each load, its floor: the same file read whole and parsed by a plain
// nlohmann::json::parse, the tree destroyed; on their own and in turn within each iteration. One load and one parse of
// each size run once more under a heap counter for the most bytes live at once ("peak_bytes") and, for the load, the
// bytes that the loaded structure keeps ("structure_bytes").
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "HeapCounter.h"
#include "TimedPair.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace {

constexpr int kPartReferences = 10;
constexpr int kGroup = 100;

std::string Document(int instances) {
  std::string text = R"({"format": "qexps", "formatVersion": 1, "properties": {"productName": "Generated"},)";
  text += "\n\"references\": [{\"id\": 1, \"name\": \"Plant\"}, {\"id\": 2, \"name\": \"Cell\"}";
  for (int r = 0; r < kPartReferences; ++r)
    text += ", {\"id\": " + std::to_string(100 + r) + ", \"name\": \"Part " + std::to_string(r) +
            "\", \"part\": true, \"visualization\": " + std::to_string(100 + r) + "}";
  text += "],\n\"containers\": {\"visualization\": [";
  for (int r = 0; r < kPartReferences; ++r)
    text +=
        std::string(r == 0 ? "" : ",") + "{\"key\": " + std::to_string(100 + r) +
        R"(, "meshes": [{"faces": [{"vertices": [0,0,0, 1,0,0, 1,1,0, 0,1,0], "polygons": [{"type": 1, "indices": [0,1,2, 0,2,3]}]}]}]})";
  text += "]},\n\"instances\": [{\"name\": \"Plant\", \"id\": 1, \"children\": [\n";
  int written = 1;
  for (int cell = 0; written < instances; ++cell) {
    text += std::string(cell == 0 ? "" : ",\n") + "{\"name\": \"Cell." + std::to_string(cell) +
            "\", \"id\": 2, \"transform\": {\"translation\": [" + std::to_string(cell * 10) +
            ", 0, 0]}, \"children\": [";
    ++written;
    for (int i = 0; i < kGroup - 1 && written < instances; ++i, ++written)
      text += std::string(i == 0 ? "" : ",") + "{\"name\": \"P." + std::to_string(i) +
              "\", \"id\": " + std::to_string(100 + i % kPartReferences) + ", \"transform\": {\"translation\": [0, " +
              std::to_string(i) + ", 0]}}";
    text += "]}";
  }
  text += "\n]}]}\n";
  return text;
}

/// The generated documents, written on first use and removed when the benchmark ends.
class DocumentFiles {
 public:
  ~DocumentFiles() {
    std::error_code ignored;
    for (const auto& file : m_files) std::filesystem::remove(file.second, ignored);
  }

  const std::filesystem::path& Get(int instances) {
    auto found = m_files.find(instances);
    if (found == m_files.end()) {
      const std::filesystem::path path =
          std::filesystem::temp_directory_path() / ("qex-bench-" + std::to_string(instances) + ".qexps");
      std::ofstream(path, std::ios::binary) << Document(instances);
      found = m_files.emplace(instances, path).first;
    }
    return found->second;
  }

 private:
  std::map<int, std::filesystem::path> m_files;
};

DocumentFiles g_files;

/// What the heap did in one counted run of a size, measured once per size and process: the
/// benchmark runs once per repetition, the figures do not change between them.
template <class Measure>
const QexBench::HeapFigures& MeasuredOnce(std::map<int, QexBench::HeapFigures>& measured, int instances,
                                          Measure&& measure) {
  auto found = measured.find(instances);
  if (found == measured.end()) found = measured.emplace(instances, measure()).first;
  return found->second;
}

void LoadDocument(benchmark::State& state) {
  const int instances = static_cast<int>(state.range(0));
  const std::wstring file = g_files.Get(instances).wstring();
  std::size_t entries = 0;
  for (auto _ : state) {
    std::wstring error;
    std::unique_ptr<VizBridgeZolQex::VizProductStructure> ps = VizBridgeZolQex::ReadProductStructureFile(file, error);
    if (!ps) {
      state.SkipWithError("the generated document did not load");
      return;
    }
    entries = ps->GetEntryCount();
    benchmark::DoNotOptimize(ps.get());
  }
  static std::map<int, QexBench::HeapFigures> measured;
  const QexBench::HeapFigures& heap = MeasuredOnce(measured, instances, [&] {
    QexBench::HeapCounter counter;
    std::wstring error;
    auto ps = VizBridgeZolQex::ReadProductStructureFile(file, error);
    QexBench::HeapFigures figures = counter.Read();
    ps.reset();
    return figures;
  });
  state.counters["instances"] = static_cast<double>(entries);
  state.counters["peak_bytes"] = static_cast<double>(heap.peakBytes);
  state.counters["structure_bytes"] = static_cast<double>(heap.liveBytes);
  state.SetComplexityN(instances);
}

/// The whole file in memory, in one read.
std::string ReadWhole(const std::filesystem::path& path) {
  std::string text(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
  std::ifstream(path, std::ios::binary).read(text.data(), static_cast<std::streamsize>(text.size()));
  return text;
}

void PlainParse(benchmark::State& state) {
  const int instances = static_cast<int>(state.range(0));
  const std::filesystem::path& file = g_files.Get(instances);
  for (auto _ : state) {
    nlohmann::json tree = nlohmann::json::parse(ReadWhole(file));
    benchmark::DoNotOptimize(tree.size());
  }
  static std::map<int, QexBench::HeapFigures> measured;
  const QexBench::HeapFigures& heap = MeasuredOnce(measured, instances, [&] {
    QexBench::HeapCounter counter;
    { nlohmann::json tree = nlohmann::json::parse(ReadWhole(file)); }
    return counter.Read();
  });
  state.counters["peak_bytes"] = static_cast<double>(heap.peakBytes);
  state.SetComplexityN(instances);
}

// A load beside its floor, the plain parse of the same file (TimedPair.h). Reports nanoseconds
// per load and per parse, and their ratio.
void LoadBesideParse(benchmark::State& state) {
  const int instances = static_cast<int>(state.range(0));
  const std::filesystem::path& path = g_files.Get(instances);
  const std::wstring file = path.wstring();
  const auto parse = [&] {
    nlohmann::json tree = nlohmann::json::parse(ReadWhole(path));
    benchmark::DoNotOptimize(tree.size());
    return true;
  };
  const auto load = [&] {
    std::wstring error;
    return VizBridgeZolQex::ReadProductStructureFile(file, error) != nullptr;
  };
  QexBench::TimePair(state, parse, load, 1, {"parse_ns", "load_ns"}, "the generated document did not load");
}

BENCHMARK(LoadDocument)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(PlainParse)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(LoadBesideParse)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
