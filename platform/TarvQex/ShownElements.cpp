#include "TarvQex/ShownElements.h"

#include <functional>
#include <string_view>

#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

namespace {

/// The mechanical IDs that a collection lists, looked up in constant time. The table is flat
/// (open addressing, at most half full) and holds views of the collection's own texts with
/// their hashes, so that a lookup among a million members costs about two cache misses; a
/// node-based set costs one more, which at that size is most of the time.
class MemberLookup {
 public:
  explicit MemberLookup(const std::vector<std::wstring>& members) {
    std::size_t capacity = 16;
    while (capacity < 2 * members.size()) capacity *= 2;
    m_slots.resize(capacity);
    m_mask = capacity - 1;
    for (const std::wstring& member : members) {
      const std::size_t hash = std::hash<std::wstring_view>()(member);
      std::size_t i = hash & m_mask;
      while (m_slots[i].data != nullptr) i = (i + 1) & m_mask;
      m_slots[i] = {hash, member.data(), member.size()};
    }
  }

  bool Contains(std::wstring_view id) const {
    const std::size_t hash = std::hash<std::wstring_view>()(id);
    for (std::size_t i = hash & m_mask; m_slots[i].data != nullptr; i = (i + 1) & m_mask)
      if (m_slots[i].hash == hash && std::wstring_view(m_slots[i].data, m_slots[i].size) == id) return true;
    return false;
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    const wchar_t* data = nullptr;  ///< null: a free slot (a text's data is never null)
    std::size_t size = 0;
  };
  std::vector<Slot> m_slots;
  std::size_t m_mask = 0;
};

/// A shown element and the PMI container that lists it (null for the geometry of a
/// visualization container).
struct Shown {
  const ZOLVizCore::VizElement* element = nullptr;
  const ZOLVizCore::VizPMIContainer* pmiContainer = nullptr;
};

/// The first shown element, in the documented order, for which `matches` holds.
template <class Matches>
Shown FindShown(const VizBridgeZolQex::VizProductStructure& ps, Matches&& matches) {
  Shown found;
  auto search = [&](const auto& elements, const ZOLVizCore::VizPMIContainer* owner) {
    for (const ZOLVizCore::VizElement* element : elements)
      if (element != nullptr && matches(*element)) {
        found = {element, owner};
        return true;
      }
    return false;
  };
  for (const auto& keyed : ps.GetAllVizContainers()) {
    const ZOLVizCore::VizContainer* c = keyed.second;
    if (c != nullptr && (search(c->GetMeshes(), nullptr) || search(c->GetDWMeshes(), nullptr) ||
                         search(c->GetWires(), nullptr) || search(c->GetDWWires(), nullptr) ||
                         search(c->GetPointSets(), nullptr) || search(c->GetDWPointSets(), nullptr)))
      return found;
  }
  for (const auto& keyed : ps.GetAllVizPMIContainers()) {
    const ZOLVizCore::VizPMIContainer* c = keyed.second;
    if (c != nullptr && (search(c->GetVizPMIs(), c) || search(c->GetCaptures(), c) || search(c->GetViews(), c) ||
                         search(c->GetVizMRBDWMeshes(), c) || search(c->GetVizMRBDWWires(), c)))
      return found;
  }
  return {};
}

Shown FindShownByRenderId(const VizBridgeZolQex::VizProductStructure& ps, const ZOLVizCore::RenderId& renderId) {
  return FindShown(ps, [&renderId](const ZOLVizCore::VizElement& element) {
    ZOLVizCore::RenderId own;
    return element.Get3DRenderID(own) && own == renderId;
  });
}

}  // namespace

std::vector<ZOLVizCore::VizPMI*> MemberPMIs(const ZOLVizCore::VizPMIContainer& container,
                                            const ZOLVizCore::VizPMICollection& collection) {
  const MemberLookup listed(collection.GetMemberList());
  std::vector<ZOLVizCore::VizPMI*> found;
  for (ZOLVizCore::VizPMI* pmi : container.GetVizPMIs())
    if (pmi != nullptr && listed.Contains(pmi->GetMechanicalID())) found.push_back(pmi);
  return found;
}

bool FindRenderIdOfEntity(const VizBridgeZolQex::VizProductStructure& ps, const ZOLVizCore::EntityId& entity,
                          ZOLVizCore::RenderId& renderId) {
  ZOLVizCore::RenderId found;
  const Shown shown = FindShown(ps, [&](const ZOLVizCore::VizElement& element) {
    ZOLVizCore::EntityId own;
    return element.GetEntityID(own) && own == entity && element.Get3DRenderID(found);
  });
  if (shown.element == nullptr) return false;
  renderId = found;
  return true;
}

bool FindRelatedRenderIds(const VizBridgeZolQex::VizProductStructure& ps, const ZOLVizCore::RenderId& renderId,
                          std::vector<ZOLVizCore::RenderId>& related) {
  const Shown shown = FindShownByRenderId(ps, renderId);
  const auto* collection = dynamic_cast<const ZOLVizCore::VizPMICollection*>(shown.element);
  if (collection == nullptr || shown.pmiContainer == nullptr) return false;
  related.assign(1, renderId);
  for (const ZOLVizCore::VizPMI* pmi : MemberPMIs(*shown.pmiContainer, *collection)) {
    ZOLVizCore::RenderId member;
    if (pmi->Get3DRenderID(member)) related.push_back(member);
  }
  return true;
}

bool FindTooltip(const VizBridgeZolQex::VizProductStructure& ps, const ZOLVizCore::RenderId& renderId,
                 std::wstring& tooltip) {
  const auto* pmi = dynamic_cast<const ZOLVizCore::VizPMI*>(FindShownByRenderId(ps, renderId).element);
  if (pmi == nullptr) return false;
  const std::wstring kind = pmi->GetPMIType();
  tooltip = (kind.empty() ? std::wstring(L"PMI") : kind) + L" " + pmi->GetMechanicalID();
  return true;
}

}  // namespace Tarv::Qex
