#pragma once
/// A fluent builder of product structures for tests.
///
///   auto ps = support::ProductStructureBuilder()
///       .ProductName(L"Engine")
///       .Root(L"A").Id(1).Reference(L"Asm")
///           .Child(L"B").Id(2).Part().Viz(2).Up()
///           .Child(L"C").Id(3)
///               .Child(L"D").Id(4).Part().Up()
///           .Up()
///       .Up()
///       .Build();
///
/// Root and Child create an entry and make it current; the attribute calls change the current
/// entry; Up returns to its parent. Viz/PMI/PartData link the current entry to the container of
/// that key, creating it (with reference ID = key) when needed; VizContainer() and friends give
/// the containers for filling.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ZOLVizCore/VizContainer.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizCore/VizTransf.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "ZOLVizQex/VizPartContainer.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace support {

class ProductStructureBuilder {
 public:
  ProductStructureBuilder();

  // Document.
  ProductStructureBuilder& Property(VizBridgeZolQex::DocumentProperty property, const std::wstring& value);
  ProductStructureBuilder& ProductName(const std::wstring& name);
  ProductStructureBuilder& MissingFile(const std::wstring& file);

  // Tree.
  ProductStructureBuilder& Root(const std::wstring& instanceName);
  ProductStructureBuilder& NullRoot();
  ProductStructureBuilder& Child(const std::wstring& instanceName);
  ProductStructureBuilder& NullChild();
  ProductStructureBuilder& Up();

  // The current entry.
  ProductStructureBuilder& Id(std::uint64_t id);
  ProductStructureBuilder& Reference(const std::wstring& referenceName);
  ProductStructureBuilder& Part(bool part = true);
  ProductStructureBuilder& Hidden(bool hidden = true);
  ProductStructureBuilder& Suppressed(bool suppressed = true);
  ProductStructureBuilder& Color(std::uint8_t r, std::uint8_t g, std::uint8_t b);
  ProductStructureBuilder& Alpha(std::uint8_t alpha);
  ProductStructureBuilder& Translate(double x, double y, double z);
  ProductStructureBuilder& Transform(const ZOLVizCore::VizTransf& transformation);
  ProductStructureBuilder& RenderId(std::uint64_t id);
  ProductStructureBuilder& EntityId(std::uint64_t id);
  ProductStructureBuilder& Viz(int key);
  ProductStructureBuilder& PMI(int key);
  ProductStructureBuilder& PartData(int key);

  // Containers: get or create under the key; refId defaults to the key.
  ZOLVizCore::VizContainer& VizContainer(int key, std::optional<int> refId = std::nullopt);
  ZOLVizCore::VizPMIContainer& PMIContainer(int key, std::optional<int> refId = std::nullopt);
  VizBridgeZolQex::VizPartContainer& PartContainer(int key, std::optional<int> refId = std::nullopt);
  /// A key whose map entry is a null container.
  ProductStructureBuilder& NullVizContainer(int key);
  ProductStructureBuilder& NullPMIContainer(int key);
  ProductStructureBuilder& NullPartContainer(int key);
  /// Gives the part container of the key these B-rep numbers (creating it if needed).
  ProductStructureBuilder& BRep(int key, int bodies, int faces, int edges, int vertices);

  /// The current entry (null after Up from a top-level entry).
  VizBridgeZolQex::VizPSEntry* Current() const;
  /// The first entry created with that instance name, or null.
  VizBridgeZolQex::VizPSEntry* Entry(const std::wstring& instanceName) const;
  /// The product structure being built.
  VizBridgeZolQex::VizProductStructure& Get();
  /// Hands the product structure over; the builder must not be used afterwards.
  std::unique_ptr<VizBridgeZolQex::VizProductStructure> Build();

 private:
  VizBridgeZolQex::VizPSEntry& Require() const;
  VizBridgeZolQex::VizPSEntry* NewEntry(const std::wstring& instanceName);

  std::unique_ptr<VizBridgeZolQex::VizProductStructure> m_ps;
  VizBridgeZolQex::VizPSEntry* m_current = nullptr;
};

}  // namespace support
