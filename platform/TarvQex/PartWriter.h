#pragma once
// Internal: writing one reference of a product structure as a part document.
#include <string>
#include <vector>

#include "PlatformExport.h"

class ZOLQexPolicy;
namespace VizBridgeZolQex {
class VizModelerServices;
class VizProductStructure;
}  // namespace VizBridgeZolQex

namespace Tarv::Qex {

/// The part document of the reference with that key, as text. False, with a readable text in
/// `error`, when the product structure has neither an instance nor a container of that
/// reference, or when the reference is an assembly (its first instance has sub-instances).
/// Exported for the tests and the fuzzer that read parts back.
TARV_PLATFORM_API bool PartDocumentText(int refId, const VizBridgeZolQex::VizProductStructure& ps,
                                        const VizBridgeZolQex::VizModelerServices& services, const ZOLQexPolicy* policy,
                                        std::string& text, std::wstring& error);

/// The part document written to `path` (see WriteFileWhole), which then joins `written`.
bool WriteReferenceAsPart(int refId, const VizBridgeZolQex::VizProductStructure& ps,
                          const VizBridgeZolQex::VizModelerServices& services, const ZOLQexPolicy* policy,
                          const std::wstring& path, std::wstring& error, std::vector<std::wstring>& written);

}  // namespace Tarv::Qex
