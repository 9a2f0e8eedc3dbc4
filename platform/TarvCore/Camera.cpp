/*
 * Records camera calls in a log that other objects may share, and changes just a mode flag and a
 * reset counter.
 */
#include "TarvCore/Camera.h"

#include "TarvCore/LogText.h"

namespace TarvCore {

// A null log is replaced by a private one, so the other methods can use m_log without a check.
Camera::Camera(SharedCallLog log) : m_log(log ? std::move(log) : std::make_shared<CallLog>()) {}
Camera::~Camera() = default;

bool Camera::GetMode() {
  m_log->Add("Camera::GetMode");
  return m_mode;
}

void Camera::SetMode(bool mode) {
  m_log->Add(std::string("Camera::SetMode(") + detail::BoolText(mode) + ")");
  m_mode = mode;
}

void Camera::ResetView() {
  m_log->Add("Camera::ResetView");
  ++m_resets;
}

void Camera::UpdateView() { m_log->Add("Camera::UpdateView"); }

bool Camera::PeekMode() const { return m_mode; }
int Camera::GetResetCount() const { return m_resets; }
CallLog& Camera::GetCallLog() { return *m_log; }

}  // namespace TarvCore
