#pragma once
// Internal: the head of a product-structure document, everything but its instance tree: the
// format and version, the properties, the missing files, the containers and the reference rows.
// Both readers of the instance tree (the tree reader and the streaming reader) start from it.
#include "ZOLVizQex/DocumentJson.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace VizBridgeZolQex::detail {

/// What a reference row gives every instance with its ID, unless the instance says otherwise.
struct ReferenceRow {
    std::wstring name;
    bool part = false;
    std::optional<int> visualization;
    std::optional<int> pmi;
    std::optional<int> partData;
};

using ReferenceRows = std::unordered_map<std::uint64_t, ReferenceRow>;

/// A new product structure with the head of the document read into it, and the reference rows.
struct DocumentHead {
    std::unique_ptr<VizProductStructure> productStructure;
    ReferenceRows references;
};

/// Reads the head of `document`, the whole top-level object; the instances are not looked at
/// (except as a known field). Throws DocumentError for a fault.
DocumentHead ReadDocumentHead(const Json& document, const std::wstring& sourceName);

/// The row of reference `id`, or an empty row.
const ReferenceRow& RowOf(const ReferenceRows& references, std::uint64_t id);

/// The container of `key` in `map`, or null for no key; fails at `field` for a key that no
/// container has.
template <class Map>
typename Map::mapped_type Linked(const Map& map, std::optional<int> key, const char* field, const char* kind,
                                 const Location& where)
{
    if (!key)
        return nullptr;
    const auto found = map.find(*key);
    if (found == map.end())
        where.FailAt(field, std::string("no ") + kind + " container with key " + std::to_string(*key));
    return found->second;
}

} // namespace VizBridgeZolQex::detail
