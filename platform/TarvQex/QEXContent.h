#pragma once
/// The QEX content of a document: the loaded product structure and its modeler services.
#include <memory>

#include "TarvCore/AContent.h"

namespace ZOLVizCore {
class VizElement;
struct Ray;
}  // namespace ZOLVizCore

namespace VizBridgeZolQex {
class VizModelerServices;
class VizProductStructure;
class VizPSEntry;
}  // namespace VizBridgeZolQex

namespace Tarv::Qex {

/// Holds a share of the product structure loaded into a document. A product structure that a
/// later load replaces is freed as soon as nothing else holds a share of it (what points into
/// it, such as a script value, keeps one: VizProductStructure::shared_from_this).
class TARV_PLATFORM_API QEXContent : public TarvCore::AContent {
 public:
  QEXContent();
  ~QEXContent() override;

  TarvCore::ContentType GetContentType() const override;  ///< QEX

  /// What the current product structure shows (ShownElements.h); nothing without one.
  bool FindRenderIdOfEntity(const ZOLVizCore::EntityId& entity, ZOLVizCore::RenderId& renderId) const override;
  bool FindRelatedRenderIds(const ZOLVizCore::RenderId& renderId,
                            std::vector<ZOLVizCore::RenderId>& related) const override;
  bool FindTooltip(const ZOLVizCore::RenderId& renderId, std::wstring& tooltip) const override;

  /// The current product structure, or null.
  VizBridgeZolQex::VizProductStructure* GetProductStructure() const;
  /// The modeler services, or null.
  VizBridgeZolQex::VizModelerServices* GetModelerServices() const;

  /// Shoots the ray at the geometry of every instance, in world coordinates (instance
  /// transformations applied), and reports the nearest hit: `element` receives the mesh, wire,
  /// point set or PMI that was hit and `entry` the instance it belongs to. A face counts when
  /// the ray crosses one of its triangles; an edge or a point counts when it lies within the
  /// aperture of the ray. Suppressed and hidden instances and hidden elements are not hit.
  /// False, with both pointers untouched, when nothing is hit, the direction is zero or a
  /// number of the ray is not finite.
  /// Virtual, so that a test can stand in for hits that the geometry here never yields (an
  /// element without its instance, an instance alone).
  virtual bool PickVisual(const ZOLVizCore::Ray& ray, ZOLVizCore::VizElement*& element,
                          VizBridgeZolQex::VizPSEntry*& entry) const;

  /// Makes the product structure current (null: none) and drops the content's share of the
  /// former one.
  VizBridgeZolQex::VizProductStructure* SetProductStructure(std::unique_ptr<VizBridgeZolQex::VizProductStructure> ps);
  /// Replaces the modeler services (null: none); the former ones are freed.
  VizBridgeZolQex::VizModelerServices* SetModelerServices(
      std::unique_ptr<VizBridgeZolQex::VizModelerServices> services);

 private:
  std::shared_ptr<VizBridgeZolQex::VizProductStructure> m_productStructure;
  std::unique_ptr<VizBridgeZolQex::VizModelerServices> m_services;
};

}  // namespace Tarv::Qex
