// Loading product-structure documents of 10k, 100k and 1M instances.
//
// Each document is an assembly of sub-assemblies of 100 instances each (one sub-assembly
// instance and 99 part instances), every instance placed by a translation, the parts sharing
// ten references with a small mesh each. The documents are written once to the temporary
// folder; the timed part is ReadProductStructureFile (read, parse, build) and the destruction of
// the result. Loading is expected to grow linearly (the reported complexity) and 100k instances
// to load in well under a second in a release build.
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizProductStructure.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

constexpr int kPartReferences = 10;
constexpr int kGroup = 100;

std::string Document(int instances)
{
    std::string text = R"({"format": "qexps", "formatVersion": 1, "properties": {"productName": "Generated"},)";
    text += "\n\"references\": [{\"id\": 1, \"name\": \"Plant\"}, {\"id\": 2, \"name\": \"Cell\"}";
    for (int r = 0; r < kPartReferences; ++r)
        text += ", {\"id\": " + std::to_string(100 + r) + ", \"name\": \"Part " + std::to_string(r)
              + "\", \"part\": true, \"visualization\": " + std::to_string(100 + r) + "}";
    text += "],\n\"containers\": {\"visualization\": [";
    for (int r = 0; r < kPartReferences; ++r)
        text += std::string(r == 0 ? "" : ",") + "{\"key\": " + std::to_string(100 + r)
              + R"(, "meshes": [{"faces": [{"vertices": [0,0,0, 1,0,0, 1,1,0, 0,1,0], "polygons": [{"type": 1, "indices": [0,1,2, 0,2,3]}]}]}]})";
    text += "]},\n\"instances\": [{\"name\": \"Plant\", \"id\": 1, \"children\": [\n";
    int written = 1;
    for (int cell = 0; written < instances; ++cell) {
        text += std::string(cell == 0 ? "" : ",\n") + "{\"name\": \"Cell." + std::to_string(cell)
              + "\", \"id\": 2, \"transform\": {\"translation\": [" + std::to_string(cell * 10) + ", 0, 0]}, \"children\": [";
        ++written;
        for (int i = 0; i < kGroup - 1 && written < instances; ++i, ++written)
            text += std::string(i == 0 ? "" : ",") + "{\"name\": \"P." + std::to_string(i) + "\", \"id\": "
                  + std::to_string(100 + i % kPartReferences) + ", \"transform\": {\"translation\": [0, "
                  + std::to_string(i) + ", 0]}}";
        text += "]}";
    }
    text += "\n]}]}\n";
    return text;
}

/// The generated documents, written on first use and removed when the benchmark ends.
class DocumentFiles {
public:
    ~DocumentFiles()
    {
        std::error_code ignored;
        for (const auto& file : m_files)
            std::filesystem::remove(file.second, ignored);
    }

    const std::filesystem::path& Get(int instances)
    {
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

void LoadDocument(benchmark::State& state)
{
    const int instances = static_cast<int>(state.range(0));
    const std::wstring file = g_files.Get(instances).wstring();
    std::size_t entries = 0;
    for (auto _ : state) {
        std::wstring error;
        std::unique_ptr<VizBridgeZolQex::VizProductStructure> ps = VizBridgeZolQex::ReadProductStructureFile(file, error);
        if (!ps) {
            state.SkipWithError("the generated document did not load");
            break;
        }
        entries = ps->GetEntryCount();
        benchmark::DoNotOptimize(ps.get());
    }
    state.counters["instances"] = static_cast<double>(entries);
    state.SetComplexityN(instances);
}

BENCHMARK(LoadDocument)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
