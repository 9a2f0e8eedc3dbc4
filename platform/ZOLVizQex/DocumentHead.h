#pragma once
// Internal: the head of a product-structure document, everything but its instance tree: the
// format and version, the properties, the missing files, the containers and the reference rows.
// Both readers of the instance tree (the tree reader and the streaming reader) start from it.
#include <memory>
#include <string>

#include "ZOLVizQex/DocumentJson.h"
#include "ZOLVizQex/InstanceReading.h"

namespace VizBridgeZolQex::detail {

/// The fields of the top-level object of a document.
#define TARV_DOCUMENT_FIELDS \
  "format", "formatVersion", "properties", "missingFiles", "references", "containers", "instances"

/// A new product structure with the head of the document read into it, and the reference rows.
struct DocumentHead {
  std::unique_ptr<VizProductStructure> productStructure;
  ReferenceRows references;
};

/// Reads the head of a document from `top`, the reader of its whole top-level object (with the
/// fields TARV_DOCUMENT_FIELDS) at `path`; the instances are not looked at. Throws DocumentError
/// for a fault.
DocumentHead ReadDocumentHead(const ObjectReader& top, Path& path, const std::wstring& sourceName);

}  // namespace VizBridgeZolQex::detail
