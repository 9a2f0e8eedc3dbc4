#pragma once
/// The QEX content of a document: the loaded product structure and its modeler services.
#include "TarvCore/AContent.h"

#include <memory>
#include <vector>

namespace ZOLVizCore {
class VizElement;
struct Ray;
} // namespace ZOLVizCore

namespace VizBridgeZolQex {
class VizModelerServices;
class VizProductStructure;
class VizPSEntry;
} // namespace VizBridgeZolQex

namespace Tarv::Qex {

/// Owns the product structure loaded into a document. A product structure that a later load
/// replaces stays alive until the content dies (with its session), so that holders of its
/// entries never point at freed memory.
class TARV_PLATFORM_API QEXContent : public TarvCore::AContent {
public:
    QEXContent();
    ~QEXContent() override;

    TarvCore::ContentType GetContentType() const override; ///< QEX

    /// The current product structure, or null.
    VizBridgeZolQex::VizProductStructure* GetProductStructure() const;
    /// The modeler services, or null.
    VizBridgeZolQex::VizModelerServices* GetModelerServices() const;

    /// Shoots the ray at the geometry of every instance, in world coordinates (instance
    /// transformations applied), and reports the nearest hit: `element` receives the mesh, wire,
    /// point set or PMI that was hit and `entry` the instance it belongs to. A face counts when
    /// the ray crosses one of its triangles; an edge or a point counts when it lies within the
    /// aperture of the ray. Suppressed and hidden instances and hidden elements are not hit.
    /// False, with both pointers untouched, when nothing is hit or the direction is zero.
    /// Virtual, so that a test can stand in for hits that the geometry here never yields (an
    /// element without its instance, an instance alone).
    virtual bool PickVisual(const ZOLVizCore::Ray& ray, ZOLVizCore::VizElement*& element,
                            VizBridgeZolQex::VizPSEntry*& entry) const;

    /// Makes the product structure current (null: none); the former one is kept alive.
    VizBridgeZolQex::VizProductStructure* SetProductStructure(std::unique_ptr<VizBridgeZolQex::VizProductStructure> ps);
    /// Replaces the modeler services (null: none); the former ones are kept alive.
    VizBridgeZolQex::VizModelerServices* SetModelerServices(std::unique_ptr<VizBridgeZolQex::VizModelerServices> services);

private:
    VizBridgeZolQex::VizProductStructure* m_productStructure = nullptr;
    VizBridgeZolQex::VizModelerServices* m_services = nullptr;
    std::vector<std::unique_ptr<VizBridgeZolQex::VizProductStructure>> m_structures;
    std::vector<std::unique_ptr<VizBridgeZolQex::VizModelerServices>> m_allServices;
};

} // namespace Tarv::Qex
