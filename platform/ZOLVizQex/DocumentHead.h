#pragma once
// Internal: the head of a product-structure document, everything but its instance tree: the
// format and version, the properties, the missing files, the containers and the reference rows.
// Both readers of the instance tree (the tree reader and the streaming reader) start from it.
#include <memory>
#include <string>

#include "ZOLVizQex/DocumentJson.h"
#include "ZOLVizQex/InstanceReading.h"

namespace VizBridgeZolQex::detail {

/// A new product structure with the head of the document read into it, and the reference rows.
struct DocumentHead {
  std::unique_ptr<VizProductStructure> productStructure;
  ReferenceRows references;
};

/// Reads the head of `document`, the whole top-level object; the instances are not looked at
/// (except as a known field). Throws DocumentError for a fault.
DocumentHead ReadDocumentHead(const Json& document, const std::wstring& sourceName);

}  // namespace VizBridgeZolQex::detail
