#include "commands/document/InstanceQueryRows.h"

#include "ZOLVizCore/AVizContainer.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizTransf.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "framework/MessageException.h"

namespace Tarv::Qex {

// The library is not asked.
void ReadInstanceID(const VizBridgeZolQex::VizPSEntry&, const VizInstanceHolder& instance, std::wstring& id) {
  id = instance.GetID();
}

void ReadInstanceAlpha(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&, int& alpha) {
  if (!entry.HasAlpha()) throw MessageException("Instance has no alpha value");
  alpha = static_cast<int>(entry.GetColor().a);
}

void ReadInstanceColor(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&,
                       ZOLCommandsNamespace::Color24& color) {
  if (!static_cast<const ZOLVizCore::VizElement&>(entry).HasColor())
    throw MessageException("Instance has no color value");
  const ZOLVizCore::RGBAColor rgba = entry.GetColor();
  color = ZOLCommandsNamespace::Color24(static_cast<int>(rgba.r), static_cast<int>(rgba.g), static_cast<int>(rgba.b));
}

// The visualization container wins over the part container when the entry has both.
void ReadInstanceReference(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&, int& referenceId) {
  const ZOLVizCore::AVizContainer* container = entry.GetVizContainer();
  if (!container) container = entry.GetVizPartContainer();
  if (!container) throw MessageException("No Reference associated with Instance");
  referenceId = container->GetRefID();
}

// Three rows of the linear part, each closed by 0, then the translation closed by 1: the
// translation is the last row, not the last column.
void AppendInstanceTransform(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&,
                             std::vector<std::vector<double>>& rows) {
  const ZOLVizCore::VizTransf& transformation = entry.GetTransformation();
  double affine[3][3];
  double translation[3];
  transformation.GetAffine(affine);
  transformation.GetTranslation(translation);
  for (const auto& row : affine) rows.push_back({row[0], row[1], row[2], 0.0});
  rows.push_back({translation[0], translation[1], translation[2], 1.0});
}

}  // namespace Tarv::Qex
