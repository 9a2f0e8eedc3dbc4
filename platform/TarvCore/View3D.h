#pragma once
/// The session's 3D view: a scene and a camera.
#include <memory>

#include "TarvCore/Camera.h"
#include "TarvCore/ICameraProvider.h"
#include "TarvCore/Scene.h"
#include "ZOLVizCore/IView3D.h"

namespace TarvCore {

/// A 3D view that is also a camera provider. Tests may take its camera or scene away.
class TARV_PLATFORM_API View3D : public ZOLVizCore::IView3D, public ICameraProvider {
 public:
  explicit View3D(SharedCallLog log = nullptr);
  ~View3D() override;

  Scene* GetScene() override;
  Camera* GetCamera() override;

  /// Replaces the camera (null: the view has none).
  void SetCamera(std::unique_ptr<Camera> camera);
  /// Replaces the scene (null: the view has none).
  void SetScene(std::unique_ptr<Scene> scene);

 private:
  std::unique_ptr<Camera> m_camera;
  std::unique_ptr<Scene> m_scene;
};

}  // namespace TarvCore
