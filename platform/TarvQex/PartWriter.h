#pragma once
// Internal: writing one reference of a product structure as a part document.
#include <string>
#include <vector>

class ZOLQexPolicy;
namespace VizBridgeZolQex {
class VizModelerServices;
class VizProductStructure;
}  // namespace VizBridgeZolQex

namespace Tarv::Qex {

bool WriteReferenceAsPart(int refId, const VizBridgeZolQex::VizProductStructure& ps,
                          const VizBridgeZolQex::VizModelerServices& services, const ZOLQexPolicy* policy,
                          const std::wstring& path, std::wstring& error, std::vector<std::wstring>& written);

}  // namespace Tarv::Qex
