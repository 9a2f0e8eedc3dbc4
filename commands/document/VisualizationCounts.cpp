#include "commands/document/VisualizationCounts.h"

namespace Tarv::Qex {

void GetVisualizationReportRow::Build(const VisualizationCounters& counters, int referenceId,
                                      const VizBridgeZolQex::VizProductStructure& productStructure, Value& result) {
  result = L"VisuData Report : Product Structure : " + productStructure.GetProductName() + L" - Reference " +
           std::to_wstring(referenceId) + L"\n";
  ForEachVisualizationCount(counters, [&result](const wchar_t* label, int count) {
    result += L"\tNumber of " + std::wstring(label) + L" " + std::to_wstring(count) + L"\n";
  });
}

void GetVisualizationStatisticsRow::Build(const VisualizationCounters& counters, int,
                                          const VizBridgeZolQex::VizProductStructure&, Value& result) {
  ForEachVisualizationCount(counters, [&result](const wchar_t*, int count) { result.push_back(count); });
}

}  // namespace Tarv::Qex
