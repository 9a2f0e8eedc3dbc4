/*
 * Turns the parsed "references" and "instances" arrays into entries of a product structure. The
 * reference rows are read first into a table by ID, which then serves as the source of defaults
 * while the instance tree is walked. Each non-null node becomes an entry, is filled from its
 * fields and its row, and is hung under its parent or among the roots. Container links are looked
 * up in the structure itself, so its containers have to be there before the walk starts. Each
 * visited node leaves a small record, from which a fault can rebuild where it happened.
 */
#include "ZOLVizQex/InstanceReading.h"

#include <algorithm>
#include <vector>

#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace VizBridgeZolQex::detail {

namespace {

/// Where an instance sits: its index in its parent's list, the parent's record and its JSON.
struct Visited {
  // Index into the visited records, -1 for a root. An index stays valid when the vector grows and
  // moves its records; a pointer would not.
  std::ptrdiff_t parent;
  std::size_t index;
  // Points into the parsed document, which must outlive the walk.
  const Json* node;
};

/// The JSON pointer of an instance and its path of names, rebuilt from the visited records only
/// when an error needs them (the fault's text shows both shortened when they are long).
class InstanceLocation : public Location {
 public:
  // Keeps a reference and an index only, so making one for each instance is cheap; the strings are
  // built when a fault asks for them.
  InstanceLocation(const std::vector<Visited>& visited, std::size_t self) : m_visited(visited), m_self(self) {}
  std::string Pointer() const override {
    std::string pointer = "/instances";
    bool first = true;
    for (const Visited* record : Chain()) {
      // The first child of the second root gives "/instances/1/children/0".
      pointer += (first ? "/" : "/children/") + std::to_string(record->index);
      first = false;
    }
    return pointer;
  }
  /// "in instance "Pump/Rotor/Impeller.1" at "; an instance without a name as a string
  /// shows as its index in brackets.
  std::string Context() const override {
    std::string names;
    for (const Visited* record : Chain()) {
      if (!names.empty()) names += '/';
      // A fault may be about a node that is no object at all, so the kind is tested before the
      // name is used.
      const Json& node = *record->node;
      const auto name = node.is_object() ? node.find("name") : node.end();
      if (node.is_object() && name != node.end() && name->is_string())
        names += name->get_ref<const std::string&>();
      else
        names += "[" + std::to_string(record->index) + "]";
    }
    return "in instance " + Json(names).dump() + " at ";
  }

 private:
  /// The records from the root down to this instance.
  std::vector<const Visited*> Chain() const {
    std::vector<const Visited*> chain;
    // The index is signed so that a root's parent, -1, ends the loop.
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(m_self); at >= 0;
         at = m_visited[static_cast<std::size_t>(at)].parent)
      chain.push_back(&m_visited[static_cast<std::size_t>(at)]);
    return std::vector<const Visited*>(chain.rbegin(), chain.rend());
  }

  const std::vector<Visited>& m_visited;
  std::size_t m_self;
};

}  // namespace

// Returns a reference, into the table or to the static empty row, so the table must live as long
// as the result is used.
const ReferenceRow& RowOf(const ReferenceRows& references, std::uint64_t id) {
  static const ReferenceRow kNoRow;
  const auto found = references.find(id);
  return found != references.end() ? found->second : kNoRow;
}

ReferenceRows ReadReferences(const ObjectReader& top, Path& path) {
  std::unordered_map<std::uint64_t, ReferenceRow> rows;
  const Json* references = top.Array("references");
  if (references == nullptr) return rows;
  PathScope inReferences(path, std::string("references"));
  for (std::size_t i = 0; i < references->size(); ++i) {
    PathScope inItem(path, i);
    const ObjectReader r((*references)[i], path, {"id", "name", "part", "visualization", "pmi", "partData"});
    const std::uint64_t id = r.RequiredUnsigned("id");
    ReferenceRow row;
    row.name = r.String("name");
    row.part = r.Bool("part", false);
    row.visualization = r.OptionalInt("visualization");
    row.pmi = r.OptionalInt("pmi");
    row.partData = r.OptionalInt("partData");
    // emplace keeps the row already there and reports false, which is how a repeated ID is
    // noticed.
    if (!rows.emplace(id, std::move(row)).second) path.FailAt("id", "duplicate reference " + std::to_string(id));
  }
  return rows;
}

namespace {

template <class Map>
typename Map::mapped_type Linked(const Map& map, std::optional<int> key, const char* field, const char* kind,
                                 const Location& where) {
  // No key means no container and is no fault; a key that the map lacks is one.
  if (!key) return nullptr;
  const auto found = map.find(*key);
  if (found == map.end())
    where.FailAt(field, std::string("no ") + kind + " container with key " + std::to_string(*key));
  return found->second;
}

void ReadTransform(const ObjectReader& r, VizPSEntry& entry) {
  const Json* value = r.Get("transform");
  // A missing field leaves the entry's transformation alone. "transform": null is not missing: the
  // ObjectReader below refuses it as no object.
  if (value == nullptr) return;
  // Extends the instance's pointer by "/transform" while keeping its context, so faults inside
  // name the same instance.
  class Nested : public Location {
   public:
    explicit Nested(const Location& outer) : m_outer(outer) {}
    std::string Pointer() const override { return m_outer.Pointer() + "/transform"; }
    std::string Context() const override { return m_outer.Context(); }

   private:
    const Location& m_outer;
  } where(r.Where());
  const ObjectReader t(*value, where, {"affine", "translation"});
  ZOLVizCore::VizTransf transformation;
  if (const Json* rows = t.Array("affine")) {
    if (rows->size() != 3) where.FailAt("affine", "expected three rows of three numbers");
    double affine[3][3];
    for (std::size_t i = 0; i < 3; ++i) {
      const Json& row = (*rows)[i];
      if (!row.is_array() || row.size() != 3) where.FailAt("affine/" + std::to_string(i), "expected three numbers");
      for (std::size_t k = 0; k < 3; ++k) {
        const auto number = FiniteOf(row[k], kDoubleLimit);
        if (!number) where.FailAt("affine/" + std::to_string(i) + "/" + std::to_string(k), "expected a number");
        affine[i][k] = *number;
      }
    }
    transformation.SetAffine(affine);
  }
  // Point leaves the array untouched when the field is missing, so these zeros are the default
  // translation.
  double translation[3] = {0, 0, 0};
  t.Point("translation", translation);
  transformation.SetTranslation(translation);
  entry.SetTransformation(transformation);
}

void ReadInstanceFields(const ObjectReader& r, const ReferenceRows& references, VizProductStructure& ps,
                        VizPSEntry& entry) {
  entry.SetInstanceName(r.RequiredString("name"));
  // The ID comes before the optional fields because it selects the row that supplies their
  // defaults.
  const std::uint64_t id = r.RequiredUnsigned("id");
  entry.SetID(id);
  const ReferenceRow& row = RowOf(references, id);
  entry.SetReferenceName(r.String("referenceName", row.name));
  entry.SetPart(r.Bool("part", row.part));
  // An instance's own link wins over its reference row; null says it has no such container.
  const auto key = [&r](const char* field, const std::optional<int>& fallback) -> std::optional<int> {
    // With 4 in the row: no own field gives 4, null gives no container, 7 gives 7.
    const Json* own = r.Get(field);
    if (own == nullptr) return fallback;
    if (own->is_null()) return std::nullopt;
    return r.OptionalInt(field);
  };
  // Keys taken from a reference row are checked here, when an instance uses them, and a fault then
  // points at that instance's field.
  entry.SetVizContainer(Linked(ps.GetAllVizContainers(), key("visualization", row.visualization), "visualization",
                               "visualization", r.Where()));
  entry.SetVizPMIContainer(Linked(ps.GetAllVizPMIContainers(), key("pmi", row.pmi), "pmi", "PMI", r.Where()));
  entry.SetVizPartContainer(
      Linked(ps.GetAllVizPartContainers(), key("partData", row.partData), "partData", "part", r.Where()));
  if (r.Get("hidden") != nullptr) entry.SetHidden(r.Bool("hidden", false));
  entry.SetSuppressed(r.Bool("suppressed", false));
  if (auto color = r.Color("color")) {
    // A fourth component is the instance's alpha, as the "alpha" field gives it.
    const std::uint8_t alpha = color->a;
    color->a = 0;
    entry.SetColor(*color);
    // Color fills in 255 for a missing fourth component, so the array's size, not the value, tells
    // whether an alpha was given.
    if (r.Get("color")->size() == 4) entry.SetAlpha(alpha);
  }
  // Comes after the colour so that this field wins: [10, 20, 30, 40] with "alpha": 200 ends with
  // alpha 200.
  if (const Json* alpha = r.Get("alpha")) {
    const auto value = ByteOf(*alpha);
    if (!value) r.Where().FailAt("alpha", "expected an integer from 0 to 255");
    entry.SetAlpha(*value);
  }
  ReadTransform(r, entry);
  entry.SetVisualID(r.String("visualId"));
  if (auto render = r.OptionalUnsigned("renderId")) entry.Set3DRenderID(ZOLVizCore::RenderId(*render));
  if (auto entity = r.OptionalUnsigned("entityId")) entry.SetEntityID(ZOLVizCore::EntityId(*entity));
}

}  // namespace

/// Reads the instance tree with an explicit stack, so that depth costs no native stack.
void ReadInstances(const Json& instances, const ReferenceRows& references, VizProductStructure& ps) {
  struct Pending {
    const Json* node;
    VizPSEntry* parent;
    std::ptrdiff_t parentRecord;
    std::size_t index;
  };
  // Records stay until the walk ends, since instances still pending refer to their parents'
  // records by index.
  std::vector<Visited> visited;
  std::vector<Pending> pending;
  // Pushed last to first, so that the stack hands them out in document order.
  for (std::size_t i = instances.size(); i-- > 0;) pending.push_back({&instances[i], nullptr, -1, i});
  while (!pending.empty()) {
    // A copy, because the pushes below may move the vector's elements.
    const Pending item = pending.back();
    pending.pop_back();
    const std::size_t record = visited.size();
    visited.push_back({item.parentRecord, item.index, item.node});
    const InstanceLocation where(visited, record);

    VizPSEntry* entry = nullptr;
    // A null instance creates no entry, but a null pointer is still added below and keeps its
    // place in the list.
    if (!item.node->is_null()) {
      const ObjectReader r(*item.node, where, {TARV_INSTANCE_FIELDS});
      entry = ps.CreateEntry();
      ReadInstanceFields(r, references, ps, *entry);
      // "children": null is the same as no children.
      const Json* children = r.Get("children");
      if (children != nullptr && !children->is_null())
        children = r.Array("children");
      else
        children = nullptr;
      // The children remember the entry's address, so entries must not move while further ones are
      // created.
      if (children != nullptr)
        for (std::size_t i = children->size(); i-- > 0;)
          pending.push_back({&(*children)[i], entry, static_cast<std::ptrdiff_t>(record), i});
    }
    // Siblings are popped in document order, each followed by its own subtree, so lists fill in
    // that order.
    if (item.parent != nullptr)
      item.parent->AddChild(entry);
    else
      ps.AddRoot(entry);
  }
}

}  // namespace VizBridgeZolQex::detail
