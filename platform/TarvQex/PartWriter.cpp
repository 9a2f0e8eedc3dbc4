#include "TarvQex/PartWriter.h"

namespace Tarv::Qex {

// Temporary until the document writer lands: saving reports that it cannot write yet.
bool WriteReferenceAsPart(int, const VizBridgeZolQex::VizProductStructure&, const VizBridgeZolQex::VizModelerServices&,
                          const ZOLQexPolicy*, const std::wstring& path, std::wstring& error, std::vector<std::wstring>&)
{
    error = L"Cannot write " + path + L": part documents cannot be written yet.";
    return false;
}

} // namespace Tarv::Qex
