#include "TarvCore/View3D.h"

namespace TarvCore {

View3D::View3D(SharedCallLog log) {
  // Camera and scene write to one log, so that their calls show in order.
  if (!log) log = std::make_shared<CallLog>();
  m_camera = std::make_unique<Camera>(log);
  m_scene = std::make_unique<Scene>(log);
}
View3D::~View3D() = default;

Scene* View3D::GetScene() { return m_scene.get(); }
Camera* View3D::GetCamera() { return m_camera.get(); }
void View3D::SetCamera(std::unique_ptr<Camera> camera) { m_camera = std::move(camera); }
void View3D::SetScene(std::unique_ptr<Scene> scene) { m_scene = std::move(scene); }

}  // namespace TarvCore
