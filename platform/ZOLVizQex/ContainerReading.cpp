/*
 * Turns the JSON object of a document's containers into element trees and adds them to a product
 * structure. ReadContainers walks the three container lists; ReadContainer settles key, reference
 * ID and absence, then a body callback reads the nested lists through ReadList and the element
 * readers. One Path is passed down through all of them: a PathScope adds a segment while a field
 * or item is being read, so a failure names the exact place. A scope therefore has to be open
 * before the reader of the nested value runs.
 */
#include <memory>

#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/DocumentJson.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace VizBridgeZolQex::detail {

using namespace ZOLVizCore;

// ---------------------------------------------------------------------------------------------
// Elements

namespace {

// The field names that ReadCommon looks up, spliced into the field list of the element readers
// below. A new common field has to be added both here and in ReadCommon, and in WriteCommon if it
// is to survive a round trip.
#define TARV_ELEMENT_FIELDS "id", "visualId", "color", "hidden", "entityId", "renderId"

void ReadCommon(const ObjectReader& r, VizElement& element) {
  element.SetID(r.Unsigned("id", 0));
  element.SetVisualID(r.String("visualId"));
  if (auto color = r.Color("color")) element.SetColor(*color);
  // Set only when the field is present, so an element without any statement on visibility stays
  // distinct from one with an explicit false. The writer keeps the same distinction.
  if (r.Get("hidden") != nullptr) element.SetHidden(r.Bool("hidden", false));
  if (auto entity = r.OptionalUnsigned("entityId")) element.SetEntityID(EntityId(*entity));
  if (auto render = r.OptionalUnsigned("renderId")) element.Set3DRenderID(RenderId(*render));
}

/// Reads each item of an array field (null items stay null) with `read` and hands it to `add`.
template <class Read, class Add>
void ReadList(const ObjectReader& r, Path& path, const char* key, Read read, Add add) {
  const Json* array = r.Array(key);
  if (array == nullptr) return;
  PathScope inKey(path, std::string(key));
  for (std::size_t i = 0; i < array->size(); ++i) {
    PathScope inItem(path, i);
    const Json& item = (*array)[i];
    // A null item is still added, which keeps the positions of the items after it. Because add
    // receives either a plain nullptr or a unique_ptr, the callbacks take their parameter as auto.
    if (item.is_null())
      add(nullptr);
    else
      add(read(item, path));
  }
}

std::unique_ptr<VizPolygon> ReadPolygon(const Json& value, Path& path) {
  const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "type", "indices"});
  auto polygon = std::make_unique<VizPolygon>();
  ReadCommon(r, *polygon);
  // An absent type means a list, although a new VizPolygon starts with TRIANGLE_NONE. The range is
  // checked before the cast, so a value such as 4 fails at "type" and never becomes an enumerator
  // that does not exist.
  const int type = r.Int("type", TRIANGLE_LIST);
  if (type < TRIANGLE_NONE || type > TRIANGLE_FAN)
    path.FailAt("type", "expected 0 (none), 1 (list), 2 (strip) or 3 (fan)");
  polygon->SetPolygonType(static_cast<TriangleType>(type));
  polygon->SetIndices(r.Ints("indices"));
  return polygon;
}

std::unique_ptr<VizFace> ReadFace(const Json& value, Path& path) {
  const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "vertices", "normals", "polygons"});
  auto face = std::make_unique<VizFace>();
  ReadCommon(r, *face);
  // Vertices, normals and polygon indices are taken over one by one; whether their lengths fit
  // together or an index lies within the vertices is not checked at this point.
  face->SetVertices(r.Floats("vertices"));
  face->SetNormals(r.Floats("normals"));
  ReadList(r, path, "polygons", ReadPolygon, [&](auto p) { face->AddPolygon(std::move(p)); });
  return face;
}

std::unique_ptr<VizEdge> ReadEdge(const Json& value, Path& path) {
  const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "vertices", "indices", "lineType"});
  auto edge = std::make_unique<VizEdge>();
  ReadCommon(r, *edge);
  edge->SetVertices(r.Floats("vertices"));
  edge->SetIndices(r.Ints("indices"));
  // An edge without the field gets line type 1; a given number is passed on without a range check,
  // unlike the type of a polygon.
  edge->SetLineType(r.Int("lineType", 1));
  return edge;
}

std::unique_ptr<VizText> ReadText(const Json& value, Path& path) {
  const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "text", "font", "size", "position"});
  auto text = std::make_unique<VizText>();
  ReadCommon(r, *text);
  text->SetText(r.String("text"));
  text->SetFontName(r.String("font"));
  const double size = r.Double("size", 0.0);
  // The check has to come before the cast, since converting a double beyond the range of float is
  // undefined in C++. A size of 1e300 fails here, and so does -1e300 because of fabs.
  if (std::fabs(size) > kFloatLimit) path.FailAt("size", "expected a number within the range of a float");
  text->SetFontSize(static_cast<float>(size));
  // The zeros stand for a position that r.Point leaves unfilled, as its outcome is not looked at
  // here.
  double position[3] = {0, 0, 0};
  r.Point("position", position);
  text->SetPosition(position);
  return text;
}

std::unique_ptr<VizMesh> ReadMesh(const Json& value, Path& path) {
  const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "faces", "edges"});
  auto mesh = std::make_unique<VizMesh>();
  ReadCommon(r, *mesh);
  ReadList(r, path, "faces", ReadFace, [&](auto f) { mesh->AddFace(std::move(f)); });
  ReadList(r, path, "edges", ReadEdge, [&](auto e) { mesh->AddEdge(std::move(e)); });
  return mesh;
}

std::unique_ptr<VizWire> ReadWire(const Json& value, Path& path) {
  const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "edges"});
  auto wire = std::make_unique<VizWire>();
  ReadCommon(r, *wire);
  ReadList(r, path, "edges", ReadEdge, [&](auto e) { wire->AddEdge(std::move(e)); });
  return wire;
}

std::unique_ptr<VizPointSet> ReadPointSet(const Json& value, Path& path) {
  const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "points"});
  auto set = std::make_unique<VizPointSet>();
  ReadCommon(r, *set);
  // The groups are arrays of numbers, not objects, so ReadList and an ObjectReader do not fit and
  // the path is kept by hand. A null group is refused like any other value that is not an array,
  // while an empty group is added as an empty list.
  if (const Json* groups = r.Array("points")) {
    PathScope inPoints(path, std::string("points"));
    for (std::size_t i = 0; i < groups->size(); ++i) {
      PathScope inGroup(path, i);
      const Json& group = (*groups)[i];
      if (!group.is_array()) path.Fail("expected an array of coordinates");
      std::vector<float> points;
      points.reserve(group.size());
      for (std::size_t k = 0; k < group.size(); ++k) {
        const auto number = FiniteOf(group[k], kFloatLimit);
        // The index joins the path only on failure, which spares a scope per coordinate: a bad
        // second number of the first group is reported under points, 0, 1. The next line
        // dereferences number and so relies on FailAt not returning.
        if (!number) path.FailAt(std::to_string(k), FloatExpected(group[k]));
        points.push_back(static_cast<float>(*number));
      }
      set->AddPointSet(std::move(points));
    }
  }
  return set;
}

std::unique_ptr<VizPMI> ReadPMI(const Json& value, Path& path) {
  const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "mechanicalId", "type", "faces", "texts", "edges"});
  auto pmi = std::make_unique<VizPMI>();
  ReadCommon(r, *pmi);
  pmi->SetMechanicalID(r.String("mechanicalId"));
  pmi->SetPMIType(r.String("type"));
  // The three lists share the element readers used for meshes and wires, so a face or edge has the
  // same JSON form wherever it occurs.
  ReadList(r, path, "faces", ReadFace, [&](auto f) { pmi->AddFace(std::move(f)); });
  ReadList(r, path, "texts", ReadText, [&](auto t) { pmi->AddText(std::move(t)); });
  ReadList(r, path, "edges", ReadEdge, [&](auto e) { pmi->AddEdge(std::move(e)); });
  return pmi;
}

// Serves both captures and views, which have the same fields. Members are taken over as strings in
// document order; they are not looked up among the PMIs here, so the order of the lists in a
// container does not matter for them.
template <class Collection>
std::unique_ptr<Collection> ReadCollection(const Json& value, Path& path) {
  const ObjectReader r(value, path, {TARV_ELEMENT_FIELDS, "name", "members", "active"});
  auto collection = std::make_unique<Collection>();
  ReadCommon(r, *collection);
  collection->SetName(r.String("name"));
  for (const std::wstring& member : r.Strings("members")) collection->AddMember(member);
  collection->SetActive(r.Bool("active", false));
  return collection;
}

// Reads from the ObjectReader that ReadSemanticRecords has already made for the record, so the
// field names used here must be in the list given there, and path must already stand at the
// record.
std::unique_ptr<SemanticPMI> ReadSemantic(const ObjectReader& r, Path& path) {
  auto record = std::make_unique<SemanticPMI>();
  record->id = r.String("id");
  record->name = r.String("name");
  record->label = r.String("label");
  if (const Json* attributes = r.Object("attributes")) {
    PathScope inAttributes(path, std::string("attributes"));
    for (const auto& item : attributes->items()) {
      // The key becomes a path segment once, up front, because a wrong value type and a failed
      // conversion of either the key or the value are all reported at that same place.
      const std::string segment = PointerSegment(item.key());
      if (!item.value().is_string()) path.FailAt(segment, "expected a string");
      record->attributes[WideOf(item.key(), path, segment)] =
          WideOf(item.value().get_ref<const std::string&>(), path, segment);
    }
  }
  return record;
}

/// The records of the field "semantic": each under its mechanical ID, which must be new.
void ReadSemanticRecords(const ObjectReader& r, Path& path, VizPMIContainer& c) {
  const Json* records = r.Array("semantic");
  if (records == nullptr) return;
  PathScope inSemantic(path, std::string("semantic"));
  for (std::size_t i = 0; i < records->size(); ++i) {
    PathScope inItem(path, i);
    const ObjectReader record((*records)[i], path, {"mechanicalId", "id", "name", "label", "attributes", "missing"});
    const std::wstring mechanicalId = record.RequiredString("mechanicalId");
    // Duplicates are looked for in this container's own records, so two containers may use the
    // same mechanical ID. The check runs before the record is read, and a record marked as missing
    // is checked too; for that one a null is added and its other fields are not read.
    if (c.GetSemanticPMIs().count(mechanicalId) != 0) path.FailAt("mechanicalId", "duplicate semantic record");
    c.AddSemanticPMI(mechanicalId, record.Bool("missing", false) ? nullptr : ReadSemantic(record, path));
  }
}

/// Reads what every container shares and adds it to the product structure with `add`: the
/// fields "key", "refId" (the key unless given) and "missing"; the key must be new in `existing`.
/// A missing container is added as null; else `readBody` reads the container's own fields into
/// a new container of its reference ID.
template <class Container, class Map, class Add, class ReadBody>
void ReadContainer(const ObjectReader& r, const Location& where, const Map& existing, Add add, ReadBody readBody) {
  const int key = r.RequiredInt("key");
  // The reference ID falls back to the key: key 7 alone gives a container of reference ID 7, while
  // key 7 with refId 3 is stored under 7 and built with 3.
  const int refId = r.Int("refId", key);
  const bool present = !r.Bool("missing", false);
  // Checked ahead of both branches, so an entry marked as missing cannot repeat an earlier key
  // either.
  if (existing.count(key) != 0) where.FailAt("key", "duplicate key " + std::to_string(key));
  if (!present) {
    add(key, nullptr);
    return;
  }
  // The container is filled before it is handed over. If readBody throws, the unique_ptr frees it
  // and the product structure never receives a half-read container.
  auto container = std::make_unique<Container>(refId);
  readBody(*container);
  add(key, std::move(container));
}

void ReadVizContainer(const Json& value, Path& path, VizProductStructure& ps) {
  const ObjectReader r(
      value, path, {"key", "refId", "missing", "meshes", "dwMeshes", "wires", "dwWires", "pointSets", "dwPointSets"});
  ReadContainer<VizContainer>(
      r, path, ps.GetAllVizContainers(),
      [&ps](int key, std::unique_ptr<VizContainer> c) { ps.AddVizContainer(key, std::move(c)); },
      [&](VizContainer& c) {
        // Each kind comes in a plain and a "dw" list. Both use the same reader and the same Add
        // method, and the second argument true marks the items of the "dw" list.
        ReadList(r, path, "meshes", ReadMesh, [&](auto m) { c.AddMesh(std::move(m)); });
        ReadList(r, path, "dwMeshes", ReadMesh, [&](auto m) { c.AddMesh(std::move(m), true); });
        ReadList(r, path, "wires", ReadWire, [&](auto w) { c.AddWire(std::move(w)); });
        ReadList(r, path, "dwWires", ReadWire, [&](auto w) { c.AddWire(std::move(w), true); });
        ReadList(r, path, "pointSets", ReadPointSet, [&](auto p) { c.AddPointSet(std::move(p)); });
        ReadList(r, path, "dwPointSets", ReadPointSet, [&](auto p) { c.AddPointSet(std::move(p), true); });
      });
}

void ReadPMIContainer(const Json& value, Path& path, VizProductStructure& ps) {
  const ObjectReader r(
      value, path, {"key", "refId", "missing", "pmis", "captures", "views", "mrbDwMeshes", "mrbDwWires", "semantic"});
  ReadContainer<VizPMIContainer>(
      r, path, ps.GetAllVizPMIContainers(),
      [&ps](int key, std::unique_ptr<VizPMIContainer> c) { ps.AddVizPMIContainer(key, std::move(c)); },
      [&](VizPMIContainer& c) {
        ReadList(r, path, "pmis", ReadPMI, [&](auto p) { c.AddPMI(std::move(p)); });
        ReadList(r, path, "captures", ReadCollection<VizCapture>, [&](auto k) { c.AddCapture(std::move(k)); });
        ReadList(r, path, "views", ReadCollection<VizView>, [&](auto v) { c.AddView(std::move(v)); });
        ReadList(r, path, "mrbDwMeshes", ReadMesh, [&](auto m) { c.AddMRBDWMesh(std::move(m)); });
        ReadList(r, path, "mrbDwWires", ReadWire, [&](auto w) { c.AddMRBDWWire(std::move(w)); });
        ReadSemanticRecords(r, path, c);
      });
}

void ReadPartContainer(const Json& value, Path& path, VizProductStructure& ps) {
  const ObjectReader r(value, path, {"key", "refId", "missing", "brep"});
  ReadContainer<VizPartContainer>(
      r, path, ps.GetAllVizPartContainers(),
      [&ps](int key, std::unique_ptr<VizPartContainer> c) { ps.AddVizPartContainer(key, std::move(c)); },
      [&](VizPartContainer& c) {
        // The field may be absent, and then no counts are set; once it is given, all four are
        // required. Items of a braced list are evaluated from left to right, so with several
        // counts missing the first in this order is reported. The order must also match the
        // members of BRepCounts.
        if (const Json* brep = r.Get("brep")) {
          PathScope inBRep(path, std::string("brep"));
          const ObjectReader counts(*brep, path, {"bodies", "faces", "edges", "vertices"});
          c.SetBRepCounts({counts.RequiredInt("bodies"), counts.RequiredInt("faces"), counts.RequiredInt("edges"),
                           counts.RequiredInt("vertices")});
        }
      });
}

// Differs from ReadList in that a null item is not let through as null but goes to read like any
// other; an absent container is written as an object with "missing" instead. The readers add to ps
// themselves, hence no add callback.
template <class Read>
void ReadContainerList(const ObjectReader& r, Path& path, const char* key, VizProductStructure& ps, Read read) {
  const Json* array = r.Array(key);
  if (array == nullptr) return;
  PathScope inKey(path, std::string(key));
  for (std::size_t i = 0; i < array->size(); ++i) {
    PathScope inItem(path, i);
    read((*array)[i], path, ps);
  }
}

}  // namespace

void ReadContainers(const Json& containers, VizProductStructure& ps, Path& path) {
  const ObjectReader r(containers, path, {"visualization", "pmi", "part"});
  // The three lists check keys against separate maps, so key 5 may occur once in each of them, for
  // instance for the shapes, the PMIs and the part of one reference.
  ReadContainerList(r, path, "visualization", ps, ReadVizContainer);
  ReadContainerList(r, path, "pmi", ps, ReadPMIContainer);
  ReadContainerList(r, path, "part", ps, ReadPartContainer);
}

}  // namespace VizBridgeZolQex::detail
