#pragma once
/// Something that has a camera, such as a 3D view.
#include "PlatformExport.h"

namespace TarvCore {

class Camera;

/// Gives access to a camera.
class TARV_PLATFORM_API ICameraProvider {
 public:
  virtual ~ICameraProvider();
  /// The camera, or null.
  virtual Camera* GetCamera() = 0;
};

}  // namespace TarvCore
