#pragma once
// Internal: the streaming reader of product-structure documents. It builds the structure
// straight from the parser's events, without a tree of the document: the head (everything
// before "instances") as a small tree, read by the head reader, then each instance into its
// entry as its fields arrive. It reads well-formed documents whose "instances" come last, as
// the writer writes them; for any other document it gives up, without a text, and the tree
// reader reads the document again to tell its fault.
#include <istream>
#include <memory>
#include <string>

#include "PlatformExport.h"

namespace VizBridgeZolQex {
class VizProductStructure;
}  // namespace VizBridgeZolQex

namespace VizBridgeZolQex::detail {

/// The structure of the document text, or null when the tree reader must read it. Exported for
/// the tests that hold it to the tree reader.
TARV_PLATFORM_API std::unique_ptr<VizProductStructure> StreamProductStructure(const std::string& text,
                                                                              const std::wstring& sourceName);
/// The same from a stream of the document's bytes.
std::unique_ptr<VizProductStructure> StreamProductStructure(std::istream& bytes, const std::wstring& sourceName);

}  // namespace VizBridgeZolQex::detail
