#pragma once
// Internal: the fields of one instance object as the streaming reader meets them, and their
// effect on the instance's entry, the same as the tree reader's for every well-formed instance.
// A field that the tree reader would refuse is refused here too (false), without a text: the
// document is then read again by the tree reader, which tells the fault.
#include <bitset>
#include <cstddef>
#include <string>

#include "ZOLVizQex/DocumentHead.h"

namespace VizBridgeZolQex {
class VizPSEntry;
}  // namespace VizBridgeZolQex

namespace VizBridgeZolQex::detail {

// Its JSON members are scalars, whose destruction frees nothing and so cannot fail.
class InstanceFields {  // NOLINT(bugprone-exception-escape)
 public:
  enum Field {
    Name,
    Id,
    ReferenceName,
    Part,
    Visualization,
    Pmi,
    PartData,
    Hidden,
    Suppressed,
    Color,
    Alpha,
    Transform,
    VisualId,
    RenderId,
    EntityId,
    Children,
    None
  };

  /// Forgets the fields of the instance before (keeping the room of its texts).
  void Clear();
  /// Starts the field of that key; None for a key that no instance has or that came before.
  Field Begin(const std::string& key);
  /// The value of a field that holds a scalar; false for a value of another kind.
  bool SetScalar(Field field, Json value);
  /// One more component of the colour, number of the affine part's current row, or number of
  /// the translation; false for a value that the tree reader would refuse there.
  bool AddColor(const Json& value);
  bool AddAffine(const Json& value);
  bool AddTranslation(const Json& value);
  /// The part of the "transform" object of that key; false for another key or one that came before.
  enum class TransformPart { Affine, Translation };
  bool BeginTransformPart(const std::string& key, TransformPart& part);
  /// Begins the next row of the affine part; false past the third.
  bool BeginAffineRow();
  /// Whether the parts given are whole: three rows of three numbers, three numbers.
  bool TransformComplete() const;

  /// Applies the fields to `entry` as the tree reader does; false for an instance that it
  /// would refuse (a missing name or ID, a value out of range, a link to no container).
  bool ApplyTo(VizPSEntry& entry, const ReferenceRows& references, VizProductStructure& ps);

 private:
  /// The field's value for a texts field.
  std::string& Text(Field field);

  std::bitset<None> m_seen;
  std::string m_name, m_referenceName, m_visualId;
  Json m_id, m_visualization, m_pmi, m_partData, m_alpha, m_renderId, m_entityId;
  bool m_part = false, m_hidden = false, m_suppressed = false;
  Json m_color[4];
  std::size_t m_colorCount = 0;
  bool m_affineSeen = false, m_translationSeen = false;
  double m_affine[3][3] = {};
  std::size_t m_affineRows = 0;
  std::size_t m_affineCount[3] = {};
  double m_translation[3] = {};
  std::size_t m_translationCount = 0;
  std::wstring m_wide;  // room for converting the texts
};

}  // namespace VizBridgeZolQex::detail
