/*
 * Gathers a reference's graphical PMI, captures, views, MRBDW geometry and semantic records.
 * Elements go into owning lists that set this container as their owner. Semantic records have no
 * owner link: one map owns them and a parallel map of raw pointers, under the same keys, serves
 * lookups.
 */
#include "ZOLVizCore/VizPMIContainer.h"

namespace ZOLVizCore {

VizPMIContainer::VizPMIContainer(int refId) : AVizContainer(refId) {}
VizPMIContainer::~VizPMIContainer() = default;
std::string VizPMIContainer::TypeID() { return "VizPMIContainer"; }
std::string VizPMIContainer::GetTypeID() const { return TypeID(); }

const std::vector<VizPMI*>& VizPMIContainer::GetVizPMIs() const { return m_pmis.Items(); }
const std::vector<VizCapture*>& VizPMIContainer::GetCaptures() const { return m_captures.Items(); }
const std::vector<VizView*>& VizPMIContainer::GetViews() const { return m_views.Items(); }
const std::vector<VizMesh*>& VizPMIContainer::GetVizMRBDWMeshes() const { return m_mrbDwMeshes.Items(); }
const std::vector<VizWire*>& VizPMIContainer::GetVizMRBDWWires() const { return m_mrbDwWires.Items(); }
const std::map<std::wstring, SemanticPMI*>& VizPMIContainer::GetSemanticPMIs() const { return m_semantic; }

// A null entry counts as no record, so on true the pointer is never null.
bool VizPMIContainer::GetSemanticPMI(const std::wstring& mechanicalId, SemanticPMI*& record) const {
  const auto found = m_semantic.find(mechanicalId);
  if (found == m_semantic.end() || found->second == nullptr) return false;
  record = found->second;
  return true;
}

// Attributes follow the three fixed lines in key order, as std::map iterates; a record with two
// attributes gives five lines, without a final line break.
bool VizPMIContainer::GetSemanticPMIAsString(const std::wstring& mechanicalId, std::wstring& text) const {
  SemanticPMI* record = nullptr;
  if (!GetSemanticPMI(mechanicalId, record)) return false;
  text = L"ID - " + record->id + L"\nName - " + record->name + L"\nLabel - " + record->label;
  for (const auto& attribute : record->attributes) text += L"\n" + attribute.first + L" - " + attribute.second;
  return true;
}

VizPMI* VizPMIContainer::AddPMI(std::unique_ptr<VizPMI> pmi) { return m_pmis.Add(*this, std::move(pmi)); }
VizCapture* VizPMIContainer::AddCapture(std::unique_ptr<VizCapture> capture) {
  return m_captures.Add(*this, std::move(capture));
}
VizView* VizPMIContainer::AddView(std::unique_ptr<VizView> view) { return m_views.Add(*this, std::move(view)); }
VizMesh* VizPMIContainer::AddMRBDWMesh(std::unique_ptr<VizMesh> mesh) {
  return m_mrbDwMeshes.Add(*this, std::move(mesh));
}
VizWire* VizPMIContainer::AddMRBDWWire(std::unique_ptr<VizWire> wire) {
  return m_mrbDwWires.Add(*this, std::move(wire));
}

// The raw pointer is read before the move empties the unique_ptr. Replacing a key destroys its
// earlier record, so pointers obtained for that one must no longer be used.
SemanticPMI* VizPMIContainer::AddSemanticPMI(const std::wstring& mechanicalId, std::unique_ptr<SemanticPMI> record) {
  SemanticPMI* raw = record.get();
  // Ownership is stored first, so if inserting into the lookup map throws, that map holds no
  // pointer to a destroyed new record.
  m_semanticOwned[mechanicalId] = std::move(record);
  m_semantic[mechanicalId] = raw;
  return raw;
}

}  // namespace ZOLVizCore
