#pragma once
/// One instance of the product structure.
#include <vector>

#include "ZOLVizCore/VizElement.h"
#include "ZOLVizCore/VizTransf.h"

namespace ZOLVizCore {
class VizContainer;
class VizPMIContainer;
}  // namespace ZOLVizCore

namespace VizBridgeZolQex {

class VizPartContainer;
class VizProductStructure;

/// An instance of a reference: its instance name, the reference's name and ID (the element ID),
/// flags, colour and alpha, placement in its parent, the reference's containers and the child
/// instances. Entries are created and owned by their product structure.
class TARV_PLATFORM_API VizPSEntry : public ZOLVizCore::VizElement {
 public:
  ~VizPSEntry() override;
  static std::string TypeID();
  std::string GetTypeID() const override;

  /// The child instances in order; an item may be null.
  const std::vector<VizPSEntry*>& GetChildren() const;
  int GetNumberOfChildren() const;
  /// Appends a child (null allowed) and makes this entry its parent.
  void AddChild(VizPSEntry* child);
  /// The entry whose child list this entry was added to first; null for a top-level entry.
  VizPSEntry* GetParent() const;
  VizProductStructure* GetProductStructure() const;

  std::wstring GetInstanceName() const;
  void SetInstanceName(const std::wstring& name);
  std::wstring GetReferenceName() const;
  void SetReferenceName(const std::wstring& name);

  /// True when the entry refers to a part (a leaf that has no sub-instances to walk into).
  bool IsPart() const;
  void SetPart(bool part);
  bool IsSuppressed() const;
  void SetSuppressed(bool suppressed);
  /// The hidden flag: the element's hidden attribute, false when it has none.
  bool IsHidden() const;

  bool HasAlpha() const;
  /// Sets the alpha component of the colour and marks the entry as having alpha.
  void SetAlpha(std::uint8_t alpha);
  void ClearAlpha();

  const ZOLVizCore::VizTransf& GetTransformation() const;
  void SetTransformation(const ZOLVizCore::VizTransf& transformation);

  ZOLVizCore::VizContainer* GetVizContainer() const;
  void SetVizContainer(ZOLVizCore::VizContainer* container);
  ZOLVizCore::VizPMIContainer* GetVizPMIContainer() const;
  void SetVizPMIContainer(ZOLVizCore::VizPMIContainer* container);
  VizPartContainer* GetVizPartContainer() const;
  void SetVizPartContainer(VizPartContainer* container);

 private:
  friend class VizProductStructure;
  explicit VizPSEntry(VizProductStructure* owner);

  VizProductStructure* m_owner;
  VizPSEntry* m_parent = nullptr;
  std::vector<VizPSEntry*> m_children;
  std::wstring m_instanceName;
  std::wstring m_referenceName;
  ZOLVizCore::VizTransf m_transformation;
  ZOLVizCore::VizContainer* m_vizContainer = nullptr;
  ZOLVizCore::VizPMIContainer* m_pmiContainer = nullptr;
  VizPartContainer* m_partContainer = nullptr;
  bool m_part = false;
  bool m_suppressed = false;
  bool m_hasAlpha = false;
};

}  // namespace VizBridgeZolQex
