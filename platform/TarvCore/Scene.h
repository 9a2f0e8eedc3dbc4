#pragma once
/// The scene of a 3D view: edits attach attributes to render elements.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "PlatformExport.h"
#include "TarvCore/CallLog.h"
#include "ZOLVizCore/Attribute.h"
#include "ZOLVizCore/RenderId.h"

namespace TarvCore {

/// Between BeginEdit and EndEdit, SelectRenderId picks the render element that SetAttribute
/// decorates; ApplyChanges makes the pending attributes current. Every call is logged.
class TARV_PLATFORM_API Scene {
 public:
  explicit Scene(SharedCallLog log = nullptr);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  virtual ~Scene();

  virtual void BeginEdit();  ///< "Scene::BeginEdit"
  /// True for a non-empty id that is not refused; "Scene::SelectRenderId(<id>)".
  virtual bool SelectRenderId(const ZOLVizCore::RenderId& id);
  /// Takes the attribute over; it applies to the selected id. "Scene::SetAttribute(<type>)".
  virtual void SetAttribute(ZOLVizCore::Attribute* attribute);
  virtual void ApplyChanges();  ///< "Scene::ApplyChanges"
  virtual void EndEdit();       ///< "Scene::EndEdit"

  /// Makes SelectRenderId answer false for the id.
  void RefuseRenderId(const ZOLVizCore::RenderId& id);
  /// The attributes applied to the id, oldest first.
  std::vector<const ZOLVizCore::Attribute*> GetAttributes(const ZOLVizCore::RenderId& id) const;
  /// The visibility last applied to the id: true when it has none or the last one is visible.
  bool IsVisible(const ZOLVizCore::RenderId& id) const;
  bool IsEditing() const;
  CallLog& GetCallLog();

 private:
  SharedCallLog m_log;
  bool m_editing = false;
  ZOLVizCore::RenderId m_selected;
  std::set<ZOLVizCore::RenderId> m_refused;
  std::vector<std::pair<ZOLVizCore::RenderId, std::unique_ptr<ZOLVizCore::Attribute>>> m_pending;
  std::map<ZOLVizCore::RenderId, std::vector<std::unique_ptr<ZOLVizCore::Attribute>>> m_applied;
};

}  // namespace TarvCore
