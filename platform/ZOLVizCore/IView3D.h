#pragma once
/// The 3D view of a session.
#include "PlatformExport.h"

namespace TarvCore {
class Scene;
}

namespace ZOLVizCore {

/// A 3D view; a view may also be a TarvCore::ICameraProvider.
class TARV_PLATFORM_API IView3D {
 public:
  virtual ~IView3D();
  /// The scene shown by the view, or null.
  virtual TarvCore::Scene* GetScene() = 0;
};

}  // namespace ZOLVizCore
