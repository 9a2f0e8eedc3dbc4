#pragma once
/// The camera of a 3D view.
#include "PlatformExport.h"
#include "TarvCore/CallLog.h"

namespace TarvCore {

/// A camera with a mode flag (on: animated view changes) and reset/update operations, all logged.
class TARV_PLATFORM_API Camera {
 public:
  explicit Camera(SharedCallLog log = nullptr);
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;
  virtual ~Camera();

  virtual bool GetMode();           ///< logs "Camera::GetMode"
  virtual void SetMode(bool mode);  ///< logs "Camera::SetMode(true|false)"
  virtual void ResetView();         ///< logs "Camera::ResetView"
  virtual void UpdateView();        ///< logs "Camera::UpdateView"

  /// The mode without logging, for checks.
  bool PeekMode() const;
  int GetResetCount() const;
  CallLog& GetCallLog();

 private:
  SharedCallLog m_log;
  bool m_mode = true;
  int m_resets = 0;
};

}  // namespace TarvCore
