#include "support/ProductStructureBuilder.h"

#include <stdexcept>

namespace support {

using VizBridgeZolQex::VizPSEntry;

ProductStructureBuilder::ProductStructureBuilder() : m_ps(std::make_unique<VizBridgeZolQex::VizProductStructure>()) {}

ProductStructureBuilder& ProductStructureBuilder::Property(VizBridgeZolQex::DocumentProperty property,
                                                           const std::wstring& value) {
  m_ps->SetProperty(property, value);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::ProductName(const std::wstring& name) {
  return Property(VizBridgeZolQex::DocumentProperty::ProductName, name);
}

ProductStructureBuilder& ProductStructureBuilder::MissingFile(const std::wstring& file) {
  m_ps->AddMissingFile(file);
  return *this;
}

VizPSEntry* ProductStructureBuilder::NewEntry(const std::wstring& instanceName) {
  VizPSEntry* entry = m_ps->CreateEntry();
  entry->SetInstanceName(instanceName);
  entry->SetReferenceName(instanceName);
  return entry;
}

ProductStructureBuilder& ProductStructureBuilder::Root(const std::wstring& instanceName) {
  m_current = NewEntry(instanceName);
  m_ps->AddRoot(m_current);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::NullRoot() {
  m_ps->AddRoot(nullptr);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::Child(const std::wstring& instanceName) {
  VizPSEntry& parent = Require();
  m_current = NewEntry(instanceName);
  parent.AddChild(m_current);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::NullChild() {
  Require().AddChild(nullptr);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::Up() {
  m_current = Require().GetParent();
  return *this;
}

VizPSEntry& ProductStructureBuilder::Require() const {
  if (m_current == nullptr)
    throw std::logic_error("ProductStructureBuilder: no current entry (call Root or Child first)");
  return *m_current;
}

ProductStructureBuilder& ProductStructureBuilder::Id(std::uint64_t id) {
  Require().SetID(id);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::Reference(const std::wstring& referenceName) {
  Require().SetReferenceName(referenceName);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::Part(bool part) {
  Require().SetPart(part);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::Hidden(bool hidden) {
  Require().SetHidden(hidden);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::Suppressed(bool suppressed) {
  Require().SetSuppressed(suppressed);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::Color(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  VizPSEntry& entry = Require();
  ZOLVizCore::RGBAColor color = entry.GetColor();  // keeps an alpha set before
  color.r = r;
  color.g = g;
  color.b = b;
  entry.SetColor(color);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::Alpha(std::uint8_t alpha) {
  Require().SetAlpha(alpha);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::Translate(double x, double y, double z) {
  ZOLVizCore::VizTransf transformation = Require().GetTransformation();
  transformation.SetTranslation(x, y, z);
  return Transform(transformation);
}

ProductStructureBuilder& ProductStructureBuilder::Transform(const ZOLVizCore::VizTransf& transformation) {
  Require().SetTransformation(transformation);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::RenderId(std::uint64_t id) {
  Require().Set3DRenderID(ZOLVizCore::RenderId(id));
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::EntityId(std::uint64_t id) {
  Require().SetEntityID(ZOLVizCore::EntityId(id));
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::Viz(int key) {
  Require().SetVizContainer(&VizContainer(key));
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::PMI(int key) {
  Require().SetVizPMIContainer(&PMIContainer(key));
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::PartData(int key) {
  Require().SetVizPartContainer(&PartContainer(key));
  return *this;
}

namespace {

template <class T, class Map, class Add>
T& GetOrCreate(const Map& map, int key, std::optional<int> refId, Add add) {
  const auto found = map.find(key);
  if (found != map.end() && found->second != nullptr) {
    if (refId) found->second->SetRefID(*refId);
    return *found->second;
  }
  return *add(std::make_unique<T>(refId.value_or(key)));
}

}  // namespace

ZOLVizCore::VizContainer& ProductStructureBuilder::VizContainer(int key, std::optional<int> refId) {
  return GetOrCreate<ZOLVizCore::VizContainer>(m_ps->GetAllVizContainers(), key, refId,
                                               [&](auto c) { return m_ps->AddVizContainer(key, std::move(c)); });
}

ZOLVizCore::VizPMIContainer& ProductStructureBuilder::PMIContainer(int key, std::optional<int> refId) {
  return GetOrCreate<ZOLVizCore::VizPMIContainer>(m_ps->GetAllVizPMIContainers(), key, refId,
                                                  [&](auto c) { return m_ps->AddVizPMIContainer(key, std::move(c)); });
}

VizBridgeZolQex::VizPartContainer& ProductStructureBuilder::PartContainer(int key, std::optional<int> refId) {
  return GetOrCreate<VizBridgeZolQex::VizPartContainer>(m_ps->GetAllVizPartContainers(), key, refId, [&](auto c) {
    return m_ps->AddVizPartContainer(key, std::move(c));
  });
}

ProductStructureBuilder& ProductStructureBuilder::NullVizContainer(int key) {
  m_ps->AddVizContainer(key, nullptr);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::NullPMIContainer(int key) {
  m_ps->AddVizPMIContainer(key, nullptr);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::NullPartContainer(int key) {
  m_ps->AddVizPartContainer(key, nullptr);
  return *this;
}

ProductStructureBuilder& ProductStructureBuilder::BRep(int key, int bodies, int faces, int edges, int vertices) {
  PartContainer(key).SetBRepCounts({bodies, faces, edges, vertices});
  return *this;
}

VizPSEntry* ProductStructureBuilder::Current() const { return m_current; }

VizPSEntry* ProductStructureBuilder::Entry(const std::wstring& instanceName) const {
  // Entries are few in tests; a walk over the roots and children keeps this independent of
  // how the product structure stores them.
  std::vector<VizPSEntry*> stack(m_ps->GetChildren().rbegin(), m_ps->GetChildren().rend());
  while (!stack.empty()) {
    VizPSEntry* entry = stack.back();
    stack.pop_back();
    if (entry == nullptr) continue;
    if (entry->GetInstanceName() == instanceName) return entry;
    stack.insert(stack.end(), entry->GetChildren().rbegin(), entry->GetChildren().rend());
  }
  return nullptr;
}

VizBridgeZolQex::VizProductStructure& ProductStructureBuilder::Get() { return *m_ps; }

std::unique_ptr<VizBridgeZolQex::VizProductStructure> ProductStructureBuilder::Build() { return std::move(m_ps); }

}  // namespace support
