#pragma once
/// The product structure of a loaded document: the instance tree, the document properties,
/// the missing files and the containers of the references.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlatformExport.h"
#include "ZOLVizCore/VizOwned.h"

namespace ZOLVizCore {
class AVizContainer;
class VizContainer;
class VizPMIContainer;
}  // namespace ZOLVizCore

namespace VizBridgeZolQex {

class VizPSEntry;
class VizPartContainer;

/// The eleven document properties, in the order of the document information text.
enum class DocumentProperty : int {
  ProductName,
  FormatType,
  Author,
  Organization,
  Version,
  DocumentUnits,
  SourceSystem,
  Comment,
  FileName,
  Units,
  ConfigurationName,
  Count
};

/// Owns every entry and container of one loaded document. The container maps are keyed by the
/// reference key; a key may hold a null container. Destroying it never recurses along the tree.
/// It is the top owner of its entries, containers and their elements. Held by a shared
/// pointer, it hands out further shares of itself (shared_from_this), so that what points into
/// it can keep it alive.
class TARV_PLATFORM_API VizProductStructure : public ZOLVizCore::VizOwned,
                                              public std::enable_shared_from_this<VizProductStructure> {
 public:
  VizProductStructure();
  ~VizProductStructure() override;

  /// The top-level entries in order; an item may be null.
  const std::vector<VizPSEntry*>& GetChildren() const;
  /// Creates an entry owned by this product structure, not yet linked into the tree.
  VizPSEntry* CreateEntry();
  /// Appends a top-level entry (null allowed).
  void AddRoot(VizPSEntry* entry);
  /// Number of entries created (linked or not).
  std::size_t GetEntryCount() const;

  std::wstring GetProductName() const;
  std::wstring GetFormatType() const;
  std::wstring GetAuthor() const;
  std::wstring GetOrganization() const;
  std::wstring GetVersion() const;
  std::wstring GetDocumentUnits() const;
  std::wstring GetSourceSystem() const;
  std::wstring GetComment() const;
  std::wstring GetFileName() const;
  std::wstring GetUnits() const;
  std::wstring GetConfigurationName() const;
  std::wstring GetProperty(DocumentProperty property) const;
  void SetProperty(DocumentProperty property, const std::wstring& value);
  /// The key of a property in the document file ("productName", ...).
  static const char* PropertyKey(DocumentProperty property);

  /// Files that the document refers to but that were not found.
  std::vector<std::wstring> GetMissingFiles() const;
  void AddMissingFile(const std::wstring& file);

  /// A text form of the whole structure: a header line, then one line per instance in
  /// depth-first order, indented two blanks per level (beyond 32 levels the depth is written
  /// in parentheses instead).
  std::wstring ToString() const;

  const std::map<int, ZOLVizCore::VizContainer*>& GetAllVizContainers() const;
  const std::map<int, ZOLVizCore::VizPMIContainer*>& GetAllVizPMIContainers() const;
  const std::map<int, VizPartContainer*>& GetAllVizPartContainers() const;

  /// Stores the container under the key (null allowed), replacing the map's former pointer;
  /// the product structure becomes the container's owner.
  ZOLVizCore::VizContainer* AddVizContainer(int key, std::unique_ptr<ZOLVizCore::VizContainer> container);
  ZOLVizCore::VizPMIContainer* AddVizPMIContainer(int key, std::unique_ptr<ZOLVizCore::VizPMIContainer> container);
  VizPartContainer* AddVizPartContainer(int key, std::unique_ptr<VizPartContainer> container);

 private:
  std::vector<std::unique_ptr<VizPSEntry>> m_entries;
  std::vector<VizPSEntry*> m_roots;
  std::vector<std::wstring> m_properties;
  std::vector<std::wstring> m_missingFiles;
  std::map<int, ZOLVizCore::VizContainer*> m_vizContainers;
  std::map<int, ZOLVizCore::VizPMIContainer*> m_pmiContainers;
  std::map<int, VizPartContainer*> m_partContainers;
  std::vector<std::unique_ptr<ZOLVizCore::AVizContainer>> m_ownedContainers;
};

}  // namespace VizBridgeZolQex
