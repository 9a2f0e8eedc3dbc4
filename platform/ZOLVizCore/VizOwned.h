#pragma once
/// The link from a piece of visualization data to what owns it.
#include "PlatformExport.h"

namespace ZOLVizCore {

/// An element points to the element or container whose list holds it, a container to the
/// data set (the product structure) that stores it. Following the links ends at the data set,
/// which answers for the lifetime of everything below it.
class TARV_PLATFORM_API VizOwned {
 public:
  VizOwned(const VizOwned&) = delete;
  VizOwned& operator=(const VizOwned&) = delete;

  /// What holds this object, or null while nothing does.
  const VizOwned* GetOwner() const;
  /// The end of the chain of owners: this object itself when nothing holds it.
  const VizOwned* GetTopOwner() const;
  /// Called by the list or map that takes ownership of the object.
  void SetOwner(const VizOwned* owner);

 protected:
  VizOwned();
  virtual ~VizOwned();

 private:
  const VizOwned* m_owner = nullptr;
};

}  // namespace ZOLVizCore
