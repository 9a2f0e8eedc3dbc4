/*
 * Combines an annotation's mechanical ID and kind with three owning lists of faces, texts and
 * edges. Items added here get the PMI as their owner, and the returned pointers remain the PMI's
 * property.
 */
#include "ZOLVizCore/VizPMI.h"

namespace ZOLVizCore {

VizPMI::VizPMI() = default;
VizPMI::~VizPMI() = default;
std::string VizPMI::TypeID() { return "PMI"; }
std::string VizPMI::GetTypeID() const { return TypeID(); }

std::wstring VizPMI::GetMechanicalID() const { return m_mechanicalId; }
void VizPMI::SetMechanicalID(const std::wstring& mechanicalId) { m_mechanicalId = mechanicalId; }
std::wstring VizPMI::GetPMIType() const { return m_type; }
void VizPMI::SetPMIType(const std::wstring& type) { m_type = type; }

const std::vector<VizFace*>& VizPMI::GetFaces() const { return m_faces.Items(); }
const std::vector<VizText*>& VizPMI::GetTexts() const { return m_texts.Items(); }
const std::vector<VizEdge*>& VizPMI::GetEdges() const { return m_edges.Items(); }
VizFace* VizPMI::AddFace(std::unique_ptr<VizFace> face) { return m_faces.Add(*this, std::move(face)); }
VizText* VizPMI::AddText(std::unique_ptr<VizText> text) { return m_texts.Add(*this, std::move(text)); }
VizEdge* VizPMI::AddEdge(std::unique_ptr<VizEdge> edge) { return m_edges.Add(*this, std::move(edge)); }

// An empty kind falls back to "PMI": with ID 7, two faces, no texts and one edge the result is
// "PMI 7: 2 faces, 0 texts, 1 edges". Null items are counted too, because the lists keep them.
std::wstring VizPMI::ToString() const {
  return (m_type.empty() ? std::wstring(L"PMI") : m_type) + L" " + m_mechanicalId + L": " +
         std::to_wstring(m_faces.Size()) + L" faces, " + std::to_wstring(m_texts.Size()) + L" texts, " +
         std::to_wstring(m_edges.Size()) + L" edges";
}

}  // namespace ZOLVizCore
