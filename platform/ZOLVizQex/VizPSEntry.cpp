/*
 * Holds the data of one instance and its links to parent, children and containers. The product
 * structure creates and owns the entries; parent, child and container links are bare pointers that
 * free nothing. An entry joins the tree when it is added to another entry's children or to the
 * structure's roots.
 */
#include "ZOLVizQex/VizPSEntry.h"

#include "ZOLVizQex/VizProductStructure.h"

namespace VizBridgeZolQex {

// The owner is recorded twice: m_owner gives typed access to the structure, while SetOwner enters
// it in the owner chain that leads up to it.
VizPSEntry::VizPSEntry(VizProductStructure* owner) : m_owner(owner) { SetOwner(owner); }
VizPSEntry::~VizPSEntry() = default;
std::string VizPSEntry::TypeID() { return "PSEntry"; }
std::string VizPSEntry::GetTypeID() const { return TypeID(); }

const std::vector<VizPSEntry*>& VizPSEntry::GetChildren() const { return m_children; }
int VizPSEntry::GetNumberOfChildren() const { return static_cast<int>(m_children.size()); }
void VizPSEntry::AddChild(VizPSEntry* child) {
  m_children.push_back(child);
  // The first parent stays: an entry added to A and then to B is in both child lists, but
  // GetParent still returns A.
  if (child != nullptr && child->m_parent == nullptr) child->m_parent = this;
}
VizPSEntry* VizPSEntry::GetParent() const { return m_parent; }
VizProductStructure* VizPSEntry::GetProductStructure() const { return m_owner; }

std::wstring VizPSEntry::GetInstanceName() const { return m_instanceName; }
void VizPSEntry::SetInstanceName(const std::wstring& name) { m_instanceName = name; }
std::wstring VizPSEntry::GetReferenceName() const { return m_referenceName; }
void VizPSEntry::SetReferenceName(const std::wstring& name) { m_referenceName = name; }

bool VizPSEntry::IsPart() const { return m_part; }
void VizPSEntry::SetPart(bool part) { m_part = part; }
bool VizPSEntry::IsSuppressed() const { return m_suppressed; }
void VizPSEntry::SetSuppressed(bool suppressed) { m_suppressed = suppressed; }
bool VizPSEntry::IsHidden() const {
  // Starts as false because the result of GetHidden is ignored; an entry without the attribute
  // thus counts as visible.
  bool hidden = false;
  GetHidden(hidden);
  return hidden;
}

bool VizPSEntry::HasAlpha() const { return m_hasAlpha; }
// The flag tells a set alpha of 0 from no alpha: SetAlpha(0) and ClearAlpha both leave the
// component at 0, but HasAlpha differs.
void VizPSEntry::SetAlpha(std::uint8_t alpha) {
  m_color.a = alpha;
  m_hasAlpha = true;
}
void VizPSEntry::ClearAlpha() {
  m_color.a = 0;
  m_hasAlpha = false;
}

const ZOLVizCore::VizTransf& VizPSEntry::GetTransformation() const { return m_transformation; }
void VizPSEntry::SetTransformation(const ZOLVizCore::VizTransf& transformation) { m_transformation = transformation; }

ZOLVizCore::VizContainer* VizPSEntry::GetVizContainer() const { return m_vizContainer; }
void VizPSEntry::SetVizContainer(ZOLVizCore::VizContainer* container) { m_vizContainer = container; }
ZOLVizCore::VizPMIContainer* VizPSEntry::GetVizPMIContainer() const { return m_pmiContainer; }
void VizPSEntry::SetVizPMIContainer(ZOLVizCore::VizPMIContainer* container) { m_pmiContainer = container; }
VizPartContainer* VizPSEntry::GetVizPartContainer() const { return m_partContainer; }
void VizPSEntry::SetVizPartContainer(VizPartContainer* container) { m_partContainer = container; }

}  // namespace VizBridgeZolQex
