#pragma once
// Internal: the tree reader of product-structure documents. It parses the whole text into a
// tree first and reads the structure from the tree, which lets it tell every fault of a document
// with its pointer and what was found there. The streaming reader serves well-formed documents
// and leaves every other one to it.
#include <memory>
#include <string>

#include "PlatformExport.h"

namespace VizBridgeZolQex {
class VizProductStructure;
}  // namespace VizBridgeZolQex

namespace VizBridgeZolQex::detail {

/// Reads a document from UTF-8 text through a tree; null with the fault's text in `error`,
/// which starts with `sourceName`. Exported for the tests that hold the streaming reader to it.
TARV_PLATFORM_API std::unique_ptr<VizProductStructure> ReadProductStructureTree(const std::string& text,
                                                                                const std::wstring& sourceName,
                                                                                std::wstring& error);

}  // namespace VizBridgeZolQex::detail
