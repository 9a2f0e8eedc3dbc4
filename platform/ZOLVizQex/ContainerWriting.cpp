/*
 * Turns containers and their element trees into ordered JSON with the field names that the
 * container reader expects. The three public functions start with Head, stop there for a null
 * container, and otherwise add their lists through WriteList, which calls one function per element
 * type. Values that the reader fills in by itself, such as an ID of 0 or an inactive state, are
 * mostly left out, so a default changed on one side must be changed on the other.
 */
#include <charconv>
#include <cstdlib>

#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/DocumentJson.h"
#include "ZOLVizQex/VizPartContainer.h"

namespace VizBridgeZolQex::detail {

using namespace ZOLVizCore;

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

/// Floats as the shortest decimal that reads back as the same float ("0.1", not "0.10000000149").
OrderedJson FloatsJson(const std::vector<float>& values) {
  OrderedJson array = OrderedJson::array();
  char buffer[32];
  for (float value : values) {
    // The shortest form of a float, such as -1.1754944e-38, stays well below 32 characters, so the
    // error code is not consulted. to_chars writes no terminating null, hence the string built
    // from the range before strtod.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    array.push_back(std::strtod(std::string(buffer, result.ptr).c_str(), nullptr));
  }
  return array;
}

void WriteCommon(const VizElement& element, OrderedJson& j) {
  if (element.GetID() != 0) j["id"] = element.GetID();
  if (!element.GetVisualID().empty()) j["visualId"] = Utf8Of(element.GetVisualID());
  if (element.HasColor()) {
    const RGBAColor c = element.GetColor();
    j["color"] = {c.r, c.g, c.b, c.a};
  }
  bool hidden = false;
  // GetHidden reports whether a value was set and delivers it through its argument, so an explicit
  // false is written as well. Entity and render IDs work the same way.
  if (element.GetHidden(hidden)) j["hidden"] = hidden;
  EntityId entity;
  if (element.GetEntityID(entity)) j["entityId"] = entity.GetValue();
  RenderId render;
  if (element.Get3DRenderID(render)) j["renderId"] = render.GetValue();
}

template <class T, class Write>
void WriteList(OrderedJson& j, const char* key, const std::vector<T*>& list, Write write) {
  // An empty list leaves no key behind, which the reader takes as no items. Null items are written
  // as null to keep positions: a mesh followed by a null becomes an array of an object and null.
  if (list.empty()) return;
  OrderedJson array = OrderedJson::array();
  for (const T* item : list) array.push_back(item != nullptr ? write(*item) : OrderedJson(nullptr));
  j[key] = std::move(array);
}

OrderedJson PolygonJson(const VizPolygon& polygon) {
  OrderedJson j = OrderedJson::object();
  WriteCommon(polygon, j);
  // Written even for TRIANGLE_NONE, the initial value of a polygon: the reader takes an absent
  // type as a list, so leaving out 0 would bring the polygon back as type 1.
  j["type"] = static_cast<int>(polygon.GetPolygonType());
  j["indices"] = polygon.GetIndices();
  return j;
}

OrderedJson FaceJson(const VizFace& face) {
  OrderedJson j = OrderedJson::object();
  WriteCommon(face, j);
  j["vertices"] = FloatsJson(face.GetVertices());
  // Normals are optional in the document, so a face without them gets no key instead of an empty
  // array.
  if (!face.GetNormals().empty()) j["normals"] = FloatsJson(face.GetNormals());
  WriteList(j, "polygons", face.GetPolygons(), PolygonJson);
  return j;
}

OrderedJson EdgeJson(const VizEdge& edge) {
  OrderedJson j = OrderedJson::object();
  WriteCommon(edge, j);
  j["vertices"] = FloatsJson(edge.GetVertices());
  if (!edge.GetIndices().empty()) j["indices"] = edge.GetIndices();
  j["lineType"] = edge.GetLineType();
  return j;
}

OrderedJson TextJson(const VizText& text) {
  OrderedJson j = OrderedJson::object();
  WriteCommon(text, j);
  j["text"] = Utf8Of(text.GetText());
  j["font"] = Utf8Of(text.GetFontName());
  j["size"] = text.GetFontSize();
  double p[3];
  text.GetPosition(p);
  j["position"] = {p[0], p[1], p[2]};
  return j;
}

OrderedJson MeshJson(const VizMesh& mesh) {
  OrderedJson j = OrderedJson::object();
  WriteCommon(mesh, j);
  WriteList(j, "faces", mesh.GetFaces(), FaceJson);
  WriteList(j, "edges", mesh.GetEdges(), EdgeJson);
  return j;
}

OrderedJson WireJson(const VizWire& wire) {
  OrderedJson j = OrderedJson::object();
  WriteCommon(wire, j);
  WriteList(j, "edges", wire.GetEdges(), EdgeJson);
  return j;
}

OrderedJson PointSetJson(const VizPointSet& set) {
  OrderedJson j = OrderedJson::object();
  WriteCommon(set, j);
  OrderedJson groups = OrderedJson::array();
  // The groups are written by hand because they are plain float arrays, not elements. An empty
  // group stays as an empty array, and "points" is written even when the set has no groups.
  for (const std::vector<float>& group : set.GetPointSets()) groups.push_back(FloatsJson(group));
  j["points"] = std::move(groups);
  return j;
}

OrderedJson PMIJson(const VizPMI& pmi) {
  OrderedJson j = OrderedJson::object();
  WriteCommon(pmi, j);
  j["mechanicalId"] = Utf8Of(pmi.GetMechanicalID());
  if (!pmi.GetPMIType().empty()) j["type"] = Utf8Of(pmi.GetPMIType());
  WriteList(j, "faces", pmi.GetFaces(), FaceJson);
  WriteList(j, "texts", pmi.GetTexts(), TextJson);
  WriteList(j, "edges", pmi.GetEdges(), EdgeJson);
  return j;
}

// Takes the common base, so captures and views share this form; only the key of the surrounding
// list tells them apart when they are read back.
OrderedJson CollectionJson(const VizPMICollection& collection) {
  OrderedJson j = OrderedJson::object();
  WriteCommon(collection, j);
  j["name"] = Utf8Of(collection.GetName());
  OrderedJson members = OrderedJson::array();
  for (const std::wstring& member : collection.GetMemberList()) members.push_back(Utf8Of(member));
  j["members"] = std::move(members);
  if (collection.IsActive()) j["active"] = true;
  return j;
}

// Mirrors the defaults of ReadContainer. Key 7 with reference ID 7 gives just the key, reference
// ID 3 adds "refId": 3, and a null container gives the key with "missing": true.
OrderedJson Head(int key, const AVizContainer* container) {
  OrderedJson j = OrderedJson::object();
  j["key"] = key;
  if (container == nullptr)
    j["missing"] = true;
  else if (container->GetRefID() != key)
    j["refId"] = container->GetRefID();
  return j;
}

}  // namespace

OrderedJson VizContainerToJson(int key, const VizContainer* c) {
  OrderedJson j = Head(key, c);
  // Head has already marked the null container as missing, and the lines below dereference c, so
  // the return must stand between them.
  if (c == nullptr) return j;
  WriteList(j, "meshes", c->GetMeshes(), MeshJson);
  WriteList(j, "dwMeshes", c->GetDWMeshes(), MeshJson);
  WriteList(j, "wires", c->GetWires(), WireJson);
  WriteList(j, "dwWires", c->GetDWWires(), WireJson);
  WriteList(j, "pointSets", c->GetPointSets(), PointSetJson);
  WriteList(j, "dwPointSets", c->GetDWPointSets(), PointSetJson);
  return j;
}

OrderedJson PMIContainerToJson(int key, const VizPMIContainer* c) {
  OrderedJson j = Head(key, c);
  if (c == nullptr) return j;
  WriteList(j, "pmis", c->GetVizPMIs(), PMIJson);
  WriteList(j, "captures", c->GetCaptures(), CollectionJson);
  WriteList(j, "views", c->GetViews(), CollectionJson);
  WriteList(j, "mrbDwMeshes", c->GetVizMRBDWMeshes(), MeshJson);
  WriteList(j, "mrbDwWires", c->GetVizMRBDWWires(), WireJson);
  if (!c->GetSemanticPMIs().empty()) {
    OrderedJson records = OrderedJson::array();
    for (const auto& keyed : c->GetSemanticPMIs()) {
      OrderedJson record = OrderedJson::object();
      record["mechanicalId"] = Utf8Of(keyed.first);
      // A mechanical ID may be known without a record. It is then written with "missing" alone,
      // which the reader turns back into a null entry under the same ID.
      if (const SemanticPMI* s = keyed.second) {
        record["id"] = Utf8Of(s->id);
        record["name"] = Utf8Of(s->name);
        record["label"] = Utf8Of(s->label);
        OrderedJson attributes = OrderedJson::object();
        for (const auto& attribute : s->attributes) attributes[Utf8Of(attribute.first)] = Utf8Of(attribute.second);
        record["attributes"] = std::move(attributes);
      } else {
        record["missing"] = true;
      }
      records.push_back(std::move(record));
    }
    j["semantic"] = std::move(records);
  }
  return j;
}

OrderedJson PartContainerToJson(int key, const VizPartContainer* c) {
  OrderedJson j = Head(key, c);
  // A container without counts gets no "brep" field, so it stays distinct from one whose four
  // counts are all 0.
  if (c != nullptr && c->HasBRep()) {
    const BRepCounts& counts = c->GetBRepCounts();
    j["brep"] = {
        {"bodies", counts.bodies}, {"faces", counts.faces}, {"edges", counts.edges}, {"vertices", counts.vertices}};
  }
  return j;
}

}  // namespace VizBridgeZolQex::detail
