/*
 * Stores a loaded document and owns all its parts. Entries and containers live in flat owning
 * vectors, while the roots, the child lists and the container maps refer to them by bare pointer.
 * CreateEntry makes an entry that stays outside the tree until AddRoot or an entry's AddChild
 * links it. The three container setters share Store, which takes ownership and fills the map.
 * Entries and containers stay in place until the structure is destroyed, so pointers to them hold
 * that long.
 */
#include "ZOLVizQex/VizProductStructure.h"

#include <algorithm>
#include <utility>

#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizPartContainer.h"

namespace VizBridgeZolQex {

namespace {

constexpr std::size_t kMaxIndentDepth = 32;

// Replacing a key changes just the map: the former container stays in `owned`, so entries that
// still point to it remain valid. A null container is not owned, but its key is still entered with
// a null pointer.
template <class Map, class T>
T* Store(const ZOLVizCore::VizOwned& owner, Map& map, std::vector<std::unique_ptr<ZOLVizCore::AVizContainer>>& owned,
         int key, std::unique_ptr<T> container) {
  // Taken before the move, which leaves `container` null.
  T* raw = container.get();
  if (container) {
    container->SetOwner(&owner);
    owned.push_back(std::move(container));
  }
  map[key] = raw;
  return raw;
}

}  // namespace

// One empty string per property, so each DocumentProperty below Count is a valid index from the
// start.
VizProductStructure::VizProductStructure() : m_properties(static_cast<std::size_t>(DocumentProperty::Count)) {}
// Defined here because the header only forward-declares the entry and container types, and
// destroying the owning vectors needs them complete.
VizProductStructure::~VizProductStructure() = default;

const std::vector<VizPSEntry*>& VizProductStructure::GetChildren() const { return m_roots; }

VizPSEntry* VizProductStructure::CreateEntry() {
  // The entry's constructor is private and open to this class as a friend; std::make_unique could
  // not call it. Growth of the vector moves the owning pointers, not the entries.
  m_entries.push_back(std::unique_ptr<VizPSEntry>(new VizPSEntry(this)));
  return m_entries.back().get();
}

void VizProductStructure::AddRoot(VizPSEntry* entry) { m_roots.push_back(entry); }
std::size_t VizProductStructure::GetEntryCount() const { return m_entries.size(); }

std::wstring VizProductStructure::GetProperty(DocumentProperty property) const {
  // at() throws std::out_of_range for a value outside the list, such as Count itself.
  return m_properties.at(static_cast<std::size_t>(property));
}
void VizProductStructure::SetProperty(DocumentProperty property, const std::wstring& value) {
  m_properties.at(static_cast<std::size_t>(property)) = value;
}

const char* VizProductStructure::PropertyKey(DocumentProperty property) {
  // Indexed by the enum value, so the keys must stand in the enum's order. The assertion below
  // catches a wrong number of keys, but not two that are swapped.
  static const char* const keys[] = {"productName", "formatType",    "author",           "organization",
                                     "version",     "documentUnits", "sourceSystem",     "comment",
                                     "fileName",    "units",         "configurationName"};
  static_assert(sizeof(keys) / sizeof(keys[0]) == static_cast<std::size_t>(DocumentProperty::Count));
  return keys[static_cast<std::size_t>(property)];
}

std::wstring VizProductStructure::GetProductName() const { return GetProperty(DocumentProperty::ProductName); }
std::wstring VizProductStructure::GetFormatType() const { return GetProperty(DocumentProperty::FormatType); }
std::wstring VizProductStructure::GetAuthor() const { return GetProperty(DocumentProperty::Author); }
std::wstring VizProductStructure::GetOrganization() const { return GetProperty(DocumentProperty::Organization); }
std::wstring VizProductStructure::GetVersion() const { return GetProperty(DocumentProperty::Version); }
std::wstring VizProductStructure::GetDocumentUnits() const { return GetProperty(DocumentProperty::DocumentUnits); }
std::wstring VizProductStructure::GetSourceSystem() const { return GetProperty(DocumentProperty::SourceSystem); }
std::wstring VizProductStructure::GetComment() const { return GetProperty(DocumentProperty::Comment); }
std::wstring VizProductStructure::GetFileName() const { return GetProperty(DocumentProperty::FileName); }
std::wstring VizProductStructure::GetUnits() const { return GetProperty(DocumentProperty::Units); }
std::wstring VizProductStructure::GetConfigurationName() const {
  return GetProperty(DocumentProperty::ConfigurationName);
}

std::vector<std::wstring> VizProductStructure::GetMissingFiles() const { return m_missingFiles; }
void VizProductStructure::AddMissingFile(const std::wstring& file) { m_missingFiles.push_back(file); }

std::wstring VizProductStructure::ToString() const {
  // Counts the entries created, linked or not, so the number can differ from the number of lines
  // that follow.
  std::wstring text =
      L"Product Structure '" + GetProductName() + L"': " + std::to_wstring(m_entries.size()) + L" instances\n";
  // Explicit stack of (entry, depth), children pushed in reverse to keep pre-order.
  std::vector<std::pair<const VizPSEntry*, std::size_t>> stack;
  // Roots start at depth 1, which indents them by two blanks below the header line.
  for (auto it = m_roots.rbegin(); it != m_roots.rend(); ++it) stack.emplace_back(*it, 1);
  while (!stack.empty()) {
    const auto [entry, depth] = stack.back();
    stack.pop_back();
    // Indentation stops growing at a fixed depth so that very deep trees stay linear in size.
    text.append(2 * std::min(depth, kMaxIndentDepth), L' ');
    // Depth 32 gets 64 blanks and no number; depth 33 gets the same 64 blanks followed by "(33) ".
    if (depth > kMaxIndentDepth) text += L"(" + std::to_wstring(depth) + L") ";
    // A null item still gets its line, so the positions of its siblings remain readable.
    if (entry == nullptr) {
      text += L"(null)\n";
      continue;
    }
    text += entry->GetInstanceName() + L" [" + entry->GetReferenceName() + L"] id=" + std::to_wstring(entry->GetID()) +
            (entry->IsPart() ? L" part" : L" assembly");
    if (entry->IsHidden()) text += L" hidden";
    if (entry->IsSuppressed()) text += L" suppressed";
    text += L"\n";
    const auto& children = entry->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.emplace_back(*it, depth + 1);
  }
  return text;
}

const std::map<int, ZOLVizCore::VizContainer*>& VizProductStructure::GetAllVizContainers() const {
  return m_vizContainers;
}
const std::map<int, ZOLVizCore::VizPMIContainer*>& VizProductStructure::GetAllVizPMIContainers() const {
  return m_pmiContainers;
}
const std::map<int, VizPartContainer*>& VizProductStructure::GetAllVizPartContainers() const {
  return m_partContainers;
}

ZOLVizCore::VizContainer* VizProductStructure::AddVizContainer(int key,
                                                               std::unique_ptr<ZOLVizCore::VizContainer> container) {
  return Store(*this, m_vizContainers, m_ownedContainers, key, std::move(container));
}
ZOLVizCore::VizPMIContainer* VizProductStructure::AddVizPMIContainer(
    int key, std::unique_ptr<ZOLVizCore::VizPMIContainer> container) {
  return Store(*this, m_pmiContainers, m_ownedContainers, key, std::move(container));
}
VizPartContainer* VizProductStructure::AddVizPartContainer(int key, std::unique_ptr<VizPartContainer> container) {
  return Store(*this, m_partContainers, m_ownedContainers, key, std::move(container));
}

}  // namespace VizBridgeZolQex
