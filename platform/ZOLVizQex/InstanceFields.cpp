/*
 * Gathers the fields of one instance as the parser's events deliver them, then writes them to its
 * entry in one go. The streaming reader calls Clear when an instance starts, Begin for each key,
 * the setter or adders for its value, and ApplyTo when the object ends. Fields may thus come in
 * any order, although defaults depend on the id. A false or None answer makes the streaming reader
 * give up the whole document.
 */
#include "ZOLVizQex/InstanceFields.h"

#include <optional>
#include <utility>

#include "TarvCore/WideText.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace VizBridgeZolQex::detail {

namespace {

// The keys, in the order of the fields.
constexpr const char* kKeys[] = {TARV_INSTANCE_FIELDS};
// Begin casts an index of kKeys to Field, so the keys must match the enumerators before None. This
// checks their number, not their order.
static_assert(sizeof(kKeys) / sizeof(kKeys[0]) == InstanceFields::None);

}  // namespace

// Resets the marks and counts but not the values, which keep what an earlier instance at this
// depth left. A value may therefore be read only after its mark or count says it was set.
void InstanceFields::Clear() {
  m_seen.reset();
  m_colorCount = 0;
  m_affineSeen = m_translationSeen = false;
  m_affineRows = 0;
  m_translationCount = 0;
}

InstanceFields::Field InstanceFields::Begin(const std::string& key) {
  for (int field = 0; field < None; ++field) {
    if (key != kKeys[field]) continue;
    // A repeated key gets the same answer as an unknown one.
    if (m_seen.test(static_cast<std::size_t>(field))) return None;
    m_seen.set(static_cast<std::size_t>(field));
    return static_cast<Field>(field);
  }
  return None;
}

// Checks only the kind of the value; ranges wait for ApplyTo. An alpha of 300 is accepted here and
// refused there by ByteOf. Color and Transform end in the default case, since a scalar, even null,
// is no value for them.
bool InstanceFields::SetScalar(Field field, Json value) {
  switch (field) {
    case Name:
    case ReferenceName:
    case VisualId:
      if (!value.is_string()) return false;
      Text(field) = std::move(value.get_ref<std::string&>());
      return true;
    case Part:
    case Hidden:
    case Suppressed:
      if (!value.is_boolean()) return false;
      (field == Part ? m_part : field == Hidden ? m_hidden : m_suppressed) = value.get<bool>();
      return true;
    case Visualization:
    case Pmi:
    case PartData:
      if (!value.is_number() && !value.is_null()) return false;
      (field == Visualization ? m_visualization : field == Pmi ? m_pmi : m_partData) = std::move(value);
      return true;
    case Id:
    case Alpha:
    case RenderId:
    case EntityId:
      if (!value.is_number()) return false;
      (field == Id ? m_id : field == Alpha ? m_alpha : field == RenderId ? m_renderId : m_entityId) = std::move(value);
      return true;
    case Children:
      return value.is_null();  // null is the same as no children
    default:
      return false;
  }
}

// Any field other than Name and ReferenceName gives the visual id's text, so call it for the three
// text fields only.
std::string& InstanceFields::Text(Field field) {
  return field == Name ? m_name : field == ReferenceName ? m_referenceName : m_visualId;
}

bool InstanceFields::AddColor(const Json& value) {
  if (m_colorCount == 4) return false;
  m_color[m_colorCount++] = value;
  return true;
}

bool InstanceFields::BeginTransformPart(const std::string& key, TransformPart& part) {
  bool& seen = key == "affine" ? m_affineSeen : m_translationSeen;
  // For an unknown key, seen refers to the translation's mark, so the key must be refused here
  // before the mark is set.
  if ((key != "affine" && key != "translation") || seen) return false;
  seen = true;
  part = key == "affine" ? TransformPart::Affine : TransformPart::Translation;
  return true;
}

bool InstanceFields::BeginAffineRow() {
  if (m_affineRows == 3) return false;
  m_affineCount[m_affineRows++] = 0;
  return true;
}

bool InstanceFields::AddAffine(const Json& value) {
  // The current row is the last one begun; without a prior BeginAffineRow the index would wrap
  // below zero.
  std::size_t& count = m_affineCount[m_affineRows - 1];
  const auto number = FiniteOf(value, kDoubleLimit);
  if (count == 3 || !number) return false;
  m_affine[m_affineRows - 1][count++] = *number;
  return true;
}

bool InstanceFields::AddTranslation(const Json& value) {
  const auto number = FiniteOf(value, kDoubleLimit);
  if (m_translationCount == 3 || !number) return false;
  m_translation[m_translationCount++] = *number;
  return true;
}

// The adders refuse a surplus, so this has to catch what is too short: an affine of two rows, a
// row of two numbers or a translation of two. Either part may be absent, and an empty transform
// passes.
bool InstanceFields::TransformComplete() const {
  if (m_affineSeen && m_affineRows != 3) return false;
  for (std::size_t row = 0; row < m_affineRows; ++row)
    if (m_affineCount[row] != 3) return false;
  return !m_translationSeen || m_translationCount == 3;
}

// Stops at the first bad field and may leave the entry partly filled; on false the caller drops
// the structure being built.
bool InstanceFields::ApplyTo(VizPSEntry& entry, const ReferenceRows& references, VizProductStructure& ps) {
  const auto seen = [this](Field field) { return m_seen.test(static_cast<std::size_t>(field)); };
  // Each conversion overwrites m_wide, so its text must reach the entry before the next one.
  const auto wide = [this](const std::string& utf8) { return TarvCore::FromUtf8(utf8, m_wide); };
  if (!seen(Name) || !seen(Id) || !wide(m_name)) return false;
  entry.SetInstanceName(m_wide);
  const auto id = UnsignedOf(m_id);
  if (!id) return false;
  entry.SetID(*id);
  // The row supplies the reference name, part flag and container keys that the instance doesn't
  // give itself, so the id has to be read first.
  const ReferenceRow& row = RowOf(references, *id);
  if (seen(ReferenceName)) {
    if (!wide(m_referenceName)) return false;
    entry.SetReferenceName(m_wide);
  } else {
    entry.SetReferenceName(row.name);
  }
  entry.SetPart(seen(Part) ? m_part : row.part);

  // An instance's own link wins over its reference row; null says it has no such container.
  bool linked = true;
  // A null link gives no key and leaves linked true. A link of 2.5 gives no key either but clears
  // linked, which refuses the instance below.
  const auto key = [&](Field field, const Json& own, const std::optional<int>& fallback) -> std::optional<int> {
    if (!seen(field)) return fallback;
    if (own.is_null()) return std::nullopt;
    const auto number = IntOf(own);
    linked = linked && number.has_value();
    return number;
  };
  const auto find = [&linked](const auto& map, const std::optional<int>& at) ->
      typename std::decay_t<decltype(map)>::mapped_type {
        if (!at) return nullptr;
        const auto found = map.find(*at);
        // A key without a container counts as a broken link, whether it came from the instance or
        // from its reference row.
        linked = linked && found != map.end();
        return found != map.end() ? found->second : nullptr;
      };
  entry.SetVizContainer(find(ps.GetAllVizContainers(), key(Visualization, m_visualization, row.visualization)));
  entry.SetVizPMIContainer(find(ps.GetAllVizPMIContainers(), key(Pmi, m_pmi, row.pmi)));
  entry.SetVizPartContainer(find(ps.GetAllVizPartContainers(), key(PartData, m_partData, row.partData)));
  if (!linked) return false;

  if (seen(Hidden)) entry.SetHidden(m_hidden);
  entry.SetSuppressed(seen(Suppressed) && m_suppressed);
  if (seen(Color)) {
    if (m_colorCount != 3 && m_colorCount != 4) return false;
    std::uint8_t components[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < m_colorCount; ++i) {
      const auto component = ByteOf(m_color[i]);
      if (!component) return false;
      components[i] = *component;
    }
    // A fourth component is the instance's alpha, as the "alpha" field gives it.
    entry.SetColor(ZOLVizCore::RGBAColor{components[0], components[1], components[2], 0});
    if (m_colorCount == 4) entry.SetAlpha(components[3]);
  }
  // Applied after the color, so this field wins: color [10, 20, 30, 40] with alpha 90 ends with
  // alpha 90.
  if (seen(Alpha)) {
    const auto alpha = ByteOf(m_alpha);
    if (!alpha) return false;
    entry.SetAlpha(*alpha);
  }
  if (seen(Transform)) {
    ZOLVizCore::VizTransf transformation;
    if (m_affineSeen) transformation.SetAffine(m_affine);
    const double none[3] = {0, 0, 0};
    // Without a translation, zeros are passed, because m_translation may still hold an earlier
    // instance's numbers.
    transformation.SetTranslation(m_translationSeen ? m_translation : none);
    entry.SetTransformation(transformation);
  }
  if (seen(VisualId)) {
    if (!wide(m_visualId)) return false;
    entry.SetVisualID(m_wide);
  } else {
    entry.SetVisualID(std::wstring());
  }
  if (seen(RenderId)) {
    const auto render = UnsignedOf(m_renderId);
    if (!render) return false;
    entry.Set3DRenderID(ZOLVizCore::RenderId(*render));
  }
  if (seen(EntityId)) {
    const auto entity = UnsignedOf(m_entityId);
    if (!entity) return false;
    entry.SetEntityID(ZOLVizCore::EntityId(*entity));
  }
  return true;
}

}  // namespace VizBridgeZolQex::detail
