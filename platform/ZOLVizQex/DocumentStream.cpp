#include "ZOLVizQex/DocumentStream.h"

#include <optional>
#include <utility>
#include <vector>

#include "ZOLVizQex/DocumentHead.h"
#include "ZOLVizQex/InstanceFields.h"
#include "ZOLVizQex/JsonTreeBuilder.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace VizBridgeZolQex::detail {

namespace {

/// The parser's events turned into the structure. Each event answers false, which stops the
/// parser, as soon as the document is one that the tree reader must read.
class DocumentEvents {
 public:
  explicit DocumentEvents(const std::wstring& sourceName) : m_sourceName(sourceName) {}

  /// The structure, once the whole document was read.
  std::unique_ptr<VizProductStructure> Take() { return m_done ? std::move(m_head.productStructure) : nullptr; }

  // The parser's event interface (nlohmann::json_sax).
  bool null() { return Value(Json(nullptr)); }
  bool boolean(bool value) { return Value(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Value(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Value(Json(value)); }
  bool number_float(Json::number_float_t value, const std::string&) { return Value(Json(value)); }
  bool string(std::string& value) { return Value(Json(std::move(value))); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t);
  bool key(std::string& key);
  bool end_object();
  bool start_array(std::size_t);
  bool end_array();
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  /// What the innermost open object or array of the document is to the reader.
  enum class Kind { Top, Head, Instances, Instance, Transform, Affine, AffineRow, Translation, Color };
  struct Open {
    Kind kind;
    /// Instances: the parent of the list's instances (null for the top level); Instance: its entry.
    VizPSEntry* entry = nullptr;
    /// Instance: the field whose value comes next.
    InstanceFields::Field field = InstanceFields::None;
    /// Transform: the part whose value comes next.
    InstanceFields::TransformPart part = InstanceFields::TransformPart::Affine;
  };

  bool Value(Json value);
  /// A member of the head begins with `value`'s kind of event; false for "instances", which
  /// must be an array.
  bool BeginHeadMember();
  /// Reads the head members gathered so far, which are the whole head.
  void ReadHead();
  bool StartInstance(VizPSEntry* parent);
  bool EndNested();
  InstanceFields& Fields() { return m_fields[m_instanceDepth - 1]; }

  const std::wstring& m_sourceName;
  std::vector<Open> m_open;
  Json m_headTree = Json::object();  // the members before "instances"
  Json* m_member = nullptr;          // the head member whose value comes next
  bool m_instancesKey = false;       // the top-level key that came last is "instances"
  std::optional<JsonTreeBuilder> m_builder;
  DocumentHead m_head;
  bool m_instancesRead = false;
  bool m_done = false;
  std::vector<InstanceFields> m_fields;  // one per depth of the instances being read
  std::size_t m_instanceDepth = 0;
};

bool DocumentEvents::BeginHeadMember() {
  if (m_instancesKey) return false;
  m_builder.emplace(*m_member);
  return true;
}

bool DocumentEvents::Value(Json value) {
  if (m_open.empty()) return false;
  Open& open = m_open.back();
  switch (open.kind) {
    case Kind::Top:
      if (!BeginHeadMember()) return false;
      m_builder->Scalar(std::move(value));
      return true;
    case Kind::Head:
      m_builder->Scalar(std::move(value));
      return true;
    case Kind::Instances:
      if (!value.is_null()) return false;
      if (open.entry != nullptr)
        open.entry->AddChild(nullptr);
      else
        m_head.productStructure->AddRoot(nullptr);
      return true;
    case Kind::Instance:
      return Fields().SetScalar(open.field, std::move(value));
    case Kind::AffineRow:
      return Fields().AddAffine(value);
    case Kind::Translation:
      return Fields().AddTranslation(value);
    case Kind::Color:
      return Fields().AddColor(value);
    default:
      return false;
  }
}

void DocumentEvents::ReadHead() {
  Path path;
  const ObjectReader top(m_headTree, path, {TARV_DOCUMENT_FIELDS});
  m_head = ReadDocumentHead(top, path, m_sourceName);
}

bool DocumentEvents::StartInstance(VizPSEntry* parent) {
  VizProductStructure& ps = *m_head.productStructure;
  VizPSEntry* entry = ps.CreateEntry();
  if (parent != nullptr)
    parent->AddChild(entry);
  else
    ps.AddRoot(entry);
  if (m_fields.size() == m_instanceDepth) m_fields.emplace_back();
  ++m_instanceDepth;
  Fields().Clear();
  m_open.push_back({Kind::Instance, entry});
  return true;
}

bool DocumentEvents::start_object(std::size_t) {
  if (m_open.empty()) {
    m_open.push_back({Kind::Top});
    return true;
  }
  Open& open = m_open.back();
  switch (open.kind) {
    case Kind::Top:
      if (!BeginHeadMember()) return false;
      m_builder->StartObject();
      m_open.push_back({Kind::Head});
      return true;
    case Kind::Head:
      m_builder->StartObject();
      return true;
    case Kind::Instances:
      return StartInstance(open.entry);
    case Kind::Instance:
      if (open.field != InstanceFields::Transform) return false;
      m_open.push_back({Kind::Transform});
      return true;
    default:
      return false;
  }
}

bool DocumentEvents::key(std::string& key) {
  Open& open = m_open.back();
  switch (open.kind) {
    case Kind::Top:
      // Everything after the instances is left to the tree reader, which reads it first.
      if (m_instancesRead) return false;
      m_instancesKey = key == "instances";
      if (!m_instancesKey) {
        const auto added = m_headTree.emplace(std::move(key), nullptr);
        if (!added.second) return false;
        m_member = &added.first.value();
      }
      return true;
    case Kind::Head:
      return m_builder->Key(key);
    case Kind::Instance:
      open.field = Fields().Begin(key);
      return open.field != InstanceFields::None;
    case Kind::Transform:
      return Fields().BeginTransformPart(key, open.part);
    default:
      return false;
  }
}

bool DocumentEvents::start_array(std::size_t) {
  if (m_open.empty()) return false;
  Open& open = m_open.back();
  switch (open.kind) {
    case Kind::Top:
      if (!m_instancesKey) {
        if (!BeginHeadMember()) return false;
        m_builder->StartArray();
        m_open.push_back({Kind::Head});
        return true;
      }
      // The head is complete: the instances come last.
      ReadHead();
      m_instancesRead = true;
      m_open.push_back({Kind::Instances, nullptr});
      return true;
    case Kind::Head:
      m_builder->StartArray();
      return true;
    case Kind::Instance:
      if (open.field == InstanceFields::Children) {
        m_open.push_back({Kind::Instances, open.entry});
        return true;
      }
      if (open.field != InstanceFields::Color) return false;
      m_open.push_back({Kind::Color});
      return true;
    case Kind::Transform:
      m_open.push_back({open.part == InstanceFields::TransformPart::Affine ? Kind::Affine : Kind::Translation});
      return true;
    case Kind::Affine:
      if (!Fields().BeginAffineRow()) return false;
      m_open.push_back({Kind::AffineRow});
      return true;
    default:
      return false;
  }
}

// Closes a tree of the head, or a list or object of an instance whose content was checked as it came.
bool DocumentEvents::EndNested() {
  const Kind kind = m_open.back().kind;
  if (kind == Kind::Head) {
    m_builder->End();
    if (m_builder->Done()) m_open.pop_back();
    return true;
  }
  if (kind == Kind::Transform && !Fields().TransformComplete()) return false;
  m_open.pop_back();
  return true;
}

bool DocumentEvents::end_object() {
  Open& open = m_open.back();
  if (open.kind == Kind::Top) {
    m_open.pop_back();
    m_done = m_instancesRead;
    return m_done;
  }
  if (open.kind == Kind::Instance) {
    if (!Fields().ApplyTo(*open.entry, m_head.references, *m_head.productStructure)) return false;
    --m_instanceDepth;
    m_open.pop_back();
    return true;
  }
  return EndNested();
}

bool DocumentEvents::end_array() { return EndNested(); }

template <class Input>
std::unique_ptr<VizProductStructure> Stream(Input&& input, const std::wstring& sourceName) {
  try {
    DocumentEvents events(sourceName);
    if (!Json::sax_parse(std::forward<Input>(input), &events)) return nullptr;
    return events.Take();
  } catch (const std::exception&) {
    return nullptr;  // a fault of the head, or no memory: the tree reader tells
  }
}

}  // namespace

std::unique_ptr<VizProductStructure> StreamProductStructure(const std::string& text, const std::wstring& sourceName) {
  return Stream(text, sourceName);
}

std::unique_ptr<VizProductStructure> StreamProductStructure(std::istream& bytes, const std::wstring& sourceName) {
  return Stream(bytes, sourceName);
}

}  // namespace VizBridgeZolQex::detail
