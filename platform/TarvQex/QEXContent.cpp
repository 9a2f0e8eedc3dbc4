/*
 * Owns a document's product structure and modeler services, and answers lookups by passing them to
 * free functions over the current structure. Each lookup first tests for a structure, so an empty
 * content finds nothing. The setters swap in a new object and return a raw pointer to it, which
 * the content continues to own.
 */
#include "TarvQex/QEXContent.h"

#include "TarvQex/ShownElements.h"
#include "TarvQex/VisualPicker.h"
#include "ZOLVizQex/VizModelerServices.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

// The constructor and destructor are defined here because destroying the unique_ptr member needs
// the full services type, which the header only forward-declares.
QEXContent::QEXContent() = default;

QEXContent::~QEXContent() = default;

TarvCore::ContentType QEXContent::GetContentType() const { return TarvCore::ContentType(TarvCore::ContentType::QEX); }

bool QEXContent::FindRenderIdOfEntity(const ZOLVizCore::EntityId& entity, ZOLVizCore::RenderId& renderId) const {
  // The qualified name is needed: unqualified, it would find this member function instead of the
  // free one.
  return m_productStructure != nullptr && Tarv::Qex::FindRenderIdOfEntity(*m_productStructure, entity, renderId);
}

bool QEXContent::FindRelatedRenderIds(const ZOLVizCore::RenderId& renderId,
                                      std::vector<ZOLVizCore::RenderId>& related) const {
  return m_productStructure != nullptr && Tarv::Qex::FindRelatedRenderIds(*m_productStructure, renderId, related);
}

bool QEXContent::FindTooltip(const ZOLVizCore::RenderId& renderId, std::wstring& tooltip) const {
  return m_productStructure != nullptr && Tarv::Qex::FindTooltip(*m_productStructure, renderId, tooltip);
}

VizBridgeZolQex::VizProductStructure* QEXContent::GetProductStructure() const { return m_productStructure.get(); }
VizBridgeZolQex::VizModelerServices* QEXContent::GetModelerServices() const { return m_services.get(); }

bool QEXContent::PickVisual(const ZOLVizCore::Ray& ray, ZOLVizCore::VizElement*& element,
                            VizBridgeZolQex::VizPSEntry*& entry) const {
  if (m_productStructure == nullptr) return false;
  const VisualHit hit = PickNearest(*m_productStructure, ray);
  // A hit with just one of the two pointers set still counts, so callers must be ready for the
  // other to be null.
  if (hit.element == nullptr && hit.entry == nullptr) return false;
  element = hit.element;
  entry = hit.entry;
  return true;
}

VizBridgeZolQex::VizProductStructure* QEXContent::SetProductStructure(
    std::unique_ptr<VizBridgeZolQex::VizProductStructure> ps) {
  // Converting to shared_ptr is what lets others take further shares of the structure.
  m_productStructure = std::move(ps);
  return m_productStructure.get();
}

VizBridgeZolQex::VizModelerServices* QEXContent::SetModelerServices(
    std::unique_ptr<VizBridgeZolQex::VizModelerServices> services) {
  // The former services are destroyed here, so pointers obtained earlier from GetModelerServices
  // become invalid.
  m_services = std::move(services);
  return m_services.get();
}

}  // namespace Tarv::Qex
