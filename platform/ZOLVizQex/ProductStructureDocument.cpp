#include "ZOLVizQex/ProductStructureDocument.h"

#include "ZOLVizQex/VizProductStructure.h"

namespace VizBridgeZolQex {

// Temporary until the document reader and writer land.
std::unique_ptr<VizProductStructure> ReadProductStructureFile(const std::wstring& path, std::wstring& error)
{
    error = path + L": documents cannot be read yet.";
    return nullptr;
}

std::unique_ptr<VizProductStructure> ReadProductStructureText(const std::string&, const std::wstring& sourceName,
                                                              std::wstring& error)
{
    error = sourceName + L": documents cannot be read yet.";
    return nullptr;
}

std::string WriteProductStructureText(const VizProductStructure&) { return std::string(); }

bool WriteProductStructureFile(const VizProductStructure&, const std::wstring& path, std::wstring& error)
{
    error = L"Cannot write " + path + L": documents cannot be written yet.";
    return false;
}

} // namespace VizBridgeZolQex
