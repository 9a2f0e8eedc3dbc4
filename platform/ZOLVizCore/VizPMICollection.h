#pragma once
/// Annotation views and captures: named collections of PMI.
#include <vector>

#include "ZOLVizCore/VizElement.h"

namespace ZOLVizCore {

/// A named collection whose members are the mechanical IDs of the PMI it shows.
class TARV_PLATFORM_API VizPMICollection : public VizElement {
 public:
  VizPMICollection();
  ~VizPMICollection() override;

  std::wstring GetName() const;
  void SetName(const std::wstring& name);
  const std::vector<std::wstring>& GetMemberList() const;
  void AddMember(const std::wstring& mechanicalId);
  bool IsMember(const std::wstring& mechanicalId) const;

  /// Whether the collection is activated in the 3D view.
  bool IsActive() const;
  void SetActive(bool active);

 protected:
  /// "<kind> '<name>', <n> members, active|inactive"
  std::wstring Describe(const wchar_t* kind) const;

 private:
  std::wstring m_name;
  std::vector<std::wstring> m_members;
  bool m_active = false;
};

/// An annotation view.
class TARV_PLATFORM_API VizView : public VizPMICollection {
 public:
  VizView();
  ~VizView() override;
  static std::string TypeID();
  std::string GetTypeID() const override;
  std::wstring GetViewAsString() const;
};

/// A capture: a saved presentation of PMI; at most one capture of a container is active.
class TARV_PLATFORM_API VizCapture : public VizPMICollection {
 public:
  VizCapture();
  ~VizCapture() override;
  static std::string TypeID();
  std::string GetTypeID() const override;
  std::wstring GetCaptureAsString() const;
};

}  // namespace ZOLVizCore
