/*
 * Implements named lists of mechanical IDs with an active flag, shared by views and captures.
 * Members are plain ID strings, not pointers, so a collection neither owns its PMI nor notices
 * whether one exists. The two derived classes add their type name and a text form built by
 * Describe.
 */
#include "ZOLVizCore/VizPMICollection.h"

#include <algorithm>

namespace ZOLVizCore {

VizPMICollection::VizPMICollection() = default;
VizPMICollection::~VizPMICollection() = default;

std::wstring VizPMICollection::GetName() const { return m_name; }
void VizPMICollection::SetName(const std::wstring& name) { m_name = name; }
const std::vector<std::wstring>& VizPMICollection::GetMemberList() const { return m_members; }
// Appends without looking for duplicates; a repeated ID is listed and counted twice.
void VizPMICollection::AddMember(const std::wstring& mechanicalId) { m_members.push_back(mechanicalId); }
// Linear search for an exact, case-sensitive match.
bool VizPMICollection::IsMember(const std::wstring& mechanicalId) const {
  return std::find(m_members.begin(), m_members.end(), mechanicalId) != m_members.end();
}
bool VizPMICollection::IsActive() const { return m_active; }
// Sets this object's flag alone; other collections keep theirs.
void VizPMICollection::SetActive(bool active) { m_active = active; }

// The kind must not be null, since a std::wstring is built from it.
std::wstring VizPMICollection::Describe(const wchar_t* kind) const {
  return std::wstring(kind) + L" '" + m_name + L"', " + std::to_wstring(m_members.size()) + L" members, " +
         (m_active ? L"active" : L"inactive");
}

VizView::VizView() = default;
VizView::~VizView() = default;
std::string VizView::TypeID() { return "View"; }
std::string VizView::GetTypeID() const { return TypeID(); }
std::wstring VizView::GetViewAsString() const { return Describe(L"View"); }

VizCapture::VizCapture() = default;
VizCapture::~VizCapture() = default;
std::string VizCapture::TypeID() { return "Capture"; }
std::string VizCapture::GetTypeID() const { return TypeID(); }
std::wstring VizCapture::GetCaptureAsString() const { return Describe(L"Capture"); }

}  // namespace ZOLVizCore
