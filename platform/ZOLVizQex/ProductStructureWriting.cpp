/*
 * Turns a product structure into the text of its JSON document and writes that text to a file.
 * WriteProductStructureText builds one string section by section: properties, missing files,
 * references, containers, then instances. InstanceWriter walks the tree twice: its constructor
 * gathers one reference row per entry ID, and Instances then writes each instance with just the
 * reference data that differs from its row. Both passes must see the same, unchanged tree, because
 * the second looks up the rows that the first stored. WriteProductStructureFile puts the finished
 * text on disk and reports failure through its error text.
 */
#include <fstream>
#include <unordered_map>
#include <vector>

#include "TarvCore/FilePath.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/DocumentJson.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace VizBridgeZolQex {

using namespace detail;

namespace {

// Inverts a container map, from key to pointer into pointer to key, so that an entry's container
// can be written as its key. Null containers are skipped, so an entry without a container finds no
// key even when the map holds a key with a null container.
template <class Map>
std::unordered_map<const void*, int> KeysOf(const Map& map) {
  std::unordered_map<const void*, int> keys;
  for (const auto& keyed : map)
    if (keyed.second != nullptr) keys.emplace(keyed.second, keyed.first);  // the first key wins for a shared container
  return keys;
}

/// Writes the instance tree and the reference rows it implies.
class InstanceWriter {
 public:
  explicit InstanceWriter(const VizProductStructure& ps)
      : m_vizKeys(KeysOf(ps.GetAllVizContainers())),
        m_pmiKeys(KeysOf(ps.GetAllVizPMIContainers())),
        m_partKeys(KeysOf(ps.GetAllVizPartContainers())) {
    // The first instance with an ID defines its reference row; later ones that differ say so inline.
    std::vector<const VizPSEntry*> stack(ps.GetChildren().rbegin(), ps.GetChildren().rend());
    // Visits the tree depth-first with an explicit stack, so depth costs heap memory, not call
    // stack. Children go on in reverse, so the first child is popped first and "first instance"
    // means first in document order.
    while (!stack.empty()) {
      const VizPSEntry* entry = stack.back();
      stack.pop_back();
      if (entry == nullptr) continue;
      // The emplace fails for an ID already seen, which leaves the earlier row in place and keeps
      // the ID from entering m_order twice.
      if (m_rows.emplace(entry->GetID(), RowOf(*entry)).second) m_order.push_back(entry->GetID());
      stack.insert(stack.end(), entry->GetChildren().rbegin(), entry->GetChildren().rend());
    }
  }

  OrderedJson References() const {
    OrderedJson rows = OrderedJson::array();
    // Goes through m_order because m_rows is unordered; the rows thus come out in the order in
    // which the tree first mentions them. Absent fields mean "not a part" or "no such container".
    for (std::uint64_t id : m_order) {
      const Row& row = m_rows.at(id);
      OrderedJson j = OrderedJson::object();
      j["id"] = id;
      j["name"] = detail::Utf8Of(row.name);
      if (row.part) j["part"] = true;
      if (row.visualization) j["visualization"] = *row.visualization;
      if (row.pmi) j["pmi"] = *row.pmi;
      if (row.partData) j["partData"] = *row.partData;
      rows.push_back(std::move(j));
    }
    return rows;
  }

  /// Appends the "instances" array: one instance per line, children nested in order.
  void Instances(const std::vector<VizPSEntry*>& roots, std::string& out) const {
    // One child list that is being written, with the index of its next item. The bottom frame
    // holds the roots.
    struct Frame {
      const std::vector<VizPSEntry*>* list;
      std::size_t next;
    };
    std::vector<Frame> stack{{&roots, 0}};
    out += "[";
    while (!stack.empty()) {
      Frame& frame = stack.back();
      if (frame.next == frame.list->size()) {
        // An empty list can occur just for the roots, since childless entries push no frame; it
        // gives "[]" on one line.
        const bool empty = frame.list->empty();
        stack.pop_back();
        if (!empty) {
          out += "\n";
          Indent(stack.size() + 1, out);
        }
        // The root list closes only its array. A nested list also closes the instance object that
        // was left open for its "children" member.
        out += stack.empty() ? "]" : "]}";
        continue;
      }
      const VizPSEntry* entry = (*frame.list)[frame.next];
      // The index moves on before a child frame is pushed. The push may reallocate the stack and
      // leave the reference `frame` dangling, so it must not be used after that.
      out += frame.next++ == 0 ? "\n" : ",\n";
      Indent(stack.size() + 1, out);
      if (entry == nullptr) {
        out += "null";
        continue;
      }
      std::string own = Fields(*entry).dump();
      if (entry->GetChildren().empty()) {
        out += own;
        continue;
      }
      // For example, {"name":"A","id":7} loses its last brace and goes on as
      // {"name":"A","id":7,"children":[ until the child frame ends and adds "]}".
      own.pop_back();  // reopen the object for its children
      out += own + (own.size() > 1 ? ",\"children\":[" : "\"children\":[");
      stack.push_back({&entry->GetChildren(), 0});
    }
  }

 private:
  struct Row {
    std::wstring name;
    bool part;
    std::optional<int> visualization;
    std::optional<int> pmi;
    std::optional<int> partData;
  };

  // Gives no value for a null container and for one that the structure's map does not hold.
  static std::optional<int> KeyOf(const std::unordered_map<const void*, int>& keys, const void* container) {
    const auto found = keys.find(container);
    return found == keys.end() ? std::nullopt : std::optional<int>(found->second);
  }

  Row RowOf(const VizPSEntry& entry) const {
    return {entry.GetReferenceName(), entry.IsPart(), KeyOf(m_vizKeys, entry.GetVizContainer()),
            KeyOf(m_pmiKeys, entry.GetVizPMIContainer()), KeyOf(m_partKeys, entry.GetVizPartContainer())};
  }

  // Indentation stops growing at a fixed depth, so that very deep trees stay linear in size.
  static void Indent(std::size_t depth, std::string& out) { out.append(2 * std::min<std::size_t>(depth, 32), ' '); }

  // Writes a container key only where it differs from the reference row. With 3 in the row, an
  // instance with 3 writes nothing, one with 5 writes 5, and one without a container writes null.
  // An absent field therefore means "as in the row", not "none".
  static void Link(OrderedJson& j, const char* field, const std::optional<int>& own, const std::optional<int>& row) {
    if (own != row) {
      if (own)
        j[field] = *own;
      else
        j[field] = nullptr;  // this instance has none although its reference row has one
    }
  }

  OrderedJson Fields(const VizPSEntry& entry) const {
    OrderedJson j = OrderedJson::object();
    j["name"] = detail::Utf8Of(entry.GetInstanceName());
    j["id"] = entry.GetID();
    // The constructor stored a row for each non-null entry of this tree, so the lookup succeeds.
    // The instance that defined the row matches it and adds no overrides.
    const Row& row = m_rows.at(entry.GetID());
    const Row own = RowOf(entry);
    if (own.name != row.name) j["referenceName"] = detail::Utf8Of(own.name);
    if (own.part != row.part) j["part"] = own.part;
    Link(j, "visualization", own.visualization, row.visualization);
    Link(j, "pmi", own.pmi, row.pmi);
    Link(j, "partData", own.partData, row.partData);
    bool hidden = false;
    // An explicit false is written too, which keeps it distinct from an entry without a hidden
    // attribute.
    if (entry.GetHidden(hidden)) j["hidden"] = hidden;
    if (entry.IsSuppressed()) j["suppressed"] = true;
    const ZOLVizCore::RGBAColor color = entry.GetColor();
    // Colour and alpha have separate flags, so an entry can carry either one alone; alpha is not
    // made a fourth colour component.
    if (entry.HasColor()) j["color"] = {color.r, color.g, color.b};
    if (entry.HasAlpha()) j["alpha"] = color.a;
    if (!entry.GetTransformation().IsIdentity()) {
      double affine[3][3];
      double translation[3];
      entry.GetTransformation().GetAffine(affine);
      entry.GetTransformation().GetTranslation(translation);
      j["transform"] = {{"affine",
                         {{affine[0][0], affine[0][1], affine[0][2]},
                          {affine[1][0], affine[1][1], affine[1][2]},
                          {affine[2][0], affine[2][1], affine[2][2]}}},
                        {"translation", {translation[0], translation[1], translation[2]}}};
    }
    if (!entry.GetVisualID().empty()) j["visualId"] = detail::Utf8Of(entry.GetVisualID());
    ZOLVizCore::RenderId render;
    if (entry.Get3DRenderID(render)) j["renderId"] = render.GetValue();
    ZOLVizCore::EntityId entity;
    if (entry.GetEntityID(entity)) j["entityId"] = entity.GetValue();
    return j;
  }

  std::unordered_map<const void*, int> m_vizKeys;
  std::unordered_map<const void*, int> m_pmiKeys;
  std::unordered_map<const void*, int> m_partKeys;
  std::unordered_map<std::uint64_t, Row> m_rows;
  std::vector<std::uint64_t> m_order;
};

// Starts with a comma, so `out` must already hold at least one member of the object. `text` must
// be finished JSON, as it is added unescaped.
void AppendMember(std::string& out, const char* key, const std::string& text) {
  out += ",\n  \"" + std::string(key) + "\": " + text;
}

}  // namespace

std::string WriteProductStructureText(const VizProductStructure& ps) {
  std::string out = "{\n  \"format\": \"qexps\",\n  \"formatVersion\": 1";
  OrderedJson properties = OrderedJson::object();
  for (int i = 0; i < static_cast<int>(DocumentProperty::Count); ++i) {
    const auto property = static_cast<DocumentProperty>(i);
    // The file name always: left out, it would read back as the path the document is read from.
    if (!ps.GetProperty(property).empty() || property == DocumentProperty::FileName)
      properties[VizProductStructure::PropertyKey(property)] = detail::Utf8Of(ps.GetProperty(property));
  }
  AppendMember(out, "properties", detail::ObjectLines(properties, 2, [](const OrderedJson& v) { return v.dump(); }));
  OrderedJson missing = OrderedJson::array();
  for (const std::wstring& file : ps.GetMissingFiles()) missing.push_back(detail::Utf8Of(file));
  AppendMember(out, "missingFiles", missing.dump());

  const InstanceWriter instances(ps);
  AppendMember(out, "references", detail::ArrayLines(instances.References(), 2));

  // Walks the container maps themselves, not the tree, so containers that no instance uses are
  // written as well, in ascending key order.
  OrderedJson containers = OrderedJson::object();
  containers["visualization"] = OrderedJson::array();
  for (const auto& keyed : ps.GetAllVizContainers())
    containers["visualization"].push_back(detail::VizContainerToJson(keyed.first, keyed.second));
  containers["pmi"] = OrderedJson::array();
  for (const auto& keyed : ps.GetAllVizPMIContainers())
    containers["pmi"].push_back(detail::PMIContainerToJson(keyed.first, keyed.second));
  containers["part"] = OrderedJson::array();
  for (const auto& keyed : ps.GetAllVizPartContainers())
    containers["part"].push_back(detail::PartContainerToJson(keyed.first, keyed.second));
  AppendMember(out, "containers",
               detail::ObjectLines(containers, 2, [](const OrderedJson& list) { return detail::ArrayLines(list, 4); }));

  out += ",\n  \"instances\": ";
  // Appends straight to `out`, so the possibly large instance text is not built in a second string
  // first.
  instances.Instances(ps.GetChildren(), out);
  out += "\n}\n";
  return out;
}

bool WriteProductStructureFile(const VizProductStructure& ps, const std::wstring& path, std::wstring& error) {
  // The text is complete before the file is opened, because opening truncates it: an exception
  // while building the text leaves an existing file as it was.
  const std::string text = WriteProductStructureText(ps);
  // Binary mode keeps each "\n" a single byte on Windows too.
  std::ofstream stream(TarvCore::PathFromWide(path), std::ios::binary | std::ios::trunc);
  if (!stream) {
    error = path + L": cannot be written (the folder is missing or not writable)";
    return false;
  }
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffered rest, so a full disk may show up only here; the stream is
  // therefore tested after close, not just after write.
  stream.close();
  if (!stream) {
    error = path + L": writing failed";
    return false;
  }
  return true;
}

}  // namespace VizBridgeZolQex
