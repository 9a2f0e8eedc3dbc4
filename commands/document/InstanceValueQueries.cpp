/*
 * Supplies the texts and queries of four commands that read alpha, colour, reference ID and
 * transformation from an instance. InstanceQuery has validated the instance before a query runs;
 * what is tested here is whether the entry has the value at all. Those tests come before the
 * result is written, so a command that throws leaves its earlier result untouched.
 */
#include "commands/document/InstanceValueQueries.h"

#include "ZOLVizCore/AVizContainer.h"
#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizTransf.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "framework/MessageException.h"

namespace Tarv::Qex {

const CommandTexts GetInstanceAlpha::kTexts = {"GetInstanceAlpha", L"Returns the Alpha value of the Instance, if set.",
                                               L"The Instance whose alpha is being requested.",
                                               L"The alpha value (0 - 255)."};
void GetInstanceAlpha::Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&, int& result) {
  // Alpha has its own flag, apart from the colour flag, although both values are read from
  // GetColor.
  if (!entry.HasAlpha()) throw MessageException("Instance has no alpha value");
  result = static_cast<int>(entry.GetColor().a);
}

const CommandTexts GetInstanceColor::kTexts = {"GetInstanceColor", L"Returns the Instance color if any.",
                                               L"The Instance whose color is being requested.", L"The Color object."};
void GetInstanceColor::Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&,
                             ZOLCommandsNamespace::Color24& result) {
  if (!static_cast<const ZOLVizCore::VizElement&>(entry).HasColor())
    throw MessageException("Instance has no color value");
  // The colour is fetched once and its alpha component dropped, since Color24 is built from red,
  // green and blue alone.
  const ZOLVizCore::RGBAColor color = entry.GetColor();
  result = ZOLCommandsNamespace::Color24(static_cast<int>(color.r), static_cast<int>(color.g),
                                         static_cast<int>(color.b));
}

// The visualization container wins over the part container when the entry has both.
const CommandTexts GetInstanceReference::kTexts = {
    "GetInstanceReference", L"Returns the Reference ID associated with the Instance.",
    L"Instance whose Reference id is being requested.", L"The Reference ID."};
void GetInstanceReference::Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&, int& result) {
  const ZOLVizCore::AVizContainer* container = entry.GetVizContainer();
  // The part container is asked only when there is no visualization container; both are used
  // through AVizContainer, so the ID is read the same way from either.
  if (!container) container = entry.GetVizPartContainer();
  if (!container) throw MessageException("No Reference associated with Instance");
  result = container->GetRefID();
}

// Three rows of the linear part, each closed by 0, then the translation closed by 1: the
// translation is the last row, not the last column.
const CommandTexts GetInstanceTransform::kTexts = {
    "GetInstanceTransform", L"Returns the transformation matrix for the requested Instance.",
    L"The Instance whose transform is being requested.", L"The Instance transformation matrix as 4x4 array."};
void GetInstanceTransform::Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&,
                                 std::vector<std::vector<double>>& result) {
  const ZOLVizCore::VizTransf& transformation = entry.GetTransformation();
  double affine[3][3];
  double translation[3];
  transformation.GetAffine(affine);
  transformation.GetTranslation(translation);
  for (const auto& row : affine) result.push_back({row[0], row[1], row[2], 0.0});
  // With an identity linear part and translation (10, 20, 30) the rows are 1 0 0 0, 0 1 0 0, 0 0 1
  // 0 and 10 20 30 1. Points thus multiply from the left as row vectors: (1, 2, 3, 1) becomes (11,
  // 22, 33, 1).
  result.push_back({translation[0], translation[1], translation[2], 1.0});
}

}  // namespace Tarv::Qex
