#pragma once
// Internal: the reading of a document's reference rows and instance tree (InstanceReading.cpp),
// for the document reader.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "ZOLVizQex/DocumentJson.h"

namespace VizBridgeZolQex {
class VizProductStructure;
}  // namespace VizBridgeZolQex

namespace VizBridgeZolQex::detail {

/// The fields of an instance object, in the order of InstanceFields::Field.
#define TARV_INSTANCE_FIELDS                                                                                           \
  "name", "id", "referenceName", "part", "visualization", "pmi", "partData", "hidden", "suppressed", "color", "alpha", \
      "transform", "visualId", "renderId", "entityId", "children"

/// What a reference row gives every instance with its ID, unless the instance says otherwise.
struct ReferenceRow {
  std::wstring name;
  bool part = false;
  std::optional<int> visualization;
  std::optional<int> pmi;
  std::optional<int> partData;
};

/// The rows of the field "references", by ID.
using ReferenceRows = std::unordered_map<std::uint64_t, ReferenceRow>;

/// The row of reference `id`, or an empty row.
const ReferenceRow& RowOf(const ReferenceRows& references, std::uint64_t id);

/// Reads the field "references" of the document `top`.
ReferenceRows ReadReferences(const ObjectReader& top, Path& path);

/// Reads the instance tree into `ps` (with an explicit stack, so that depth costs no native stack).
void ReadInstances(const Json& instances, const ReferenceRows& references, VizProductStructure& ps);

}  // namespace VizBridgeZolQex::detail
