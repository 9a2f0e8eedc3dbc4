#pragma once
/// A pick ray: start point, direction (never normalised) and aperture.
#include "framework/Export.h"

namespace Tarv::Qex {

class QEX_EXPORT QEXPickRay {
 public:
  double point[3];
  double dir[3];
  double aperture;

  /// Point (0, 0, 0), direction (1, 0, 0), aperture 0.
  QEXPickRay();
  /// Copies three doubles from each array and the aperture. Throws std::invalid_argument
  /// "direction has zero length" when the direction's squared length is exactly zero.
  QEXPickRay(const double* rayPoint, const double* rayDir, double rayAperture);
  QEXPickRay(const QEXPickRay& other);
  QEXPickRay& operator=(const QEXPickRay& other);
  ~QEXPickRay();  // NOLINT(performance-trivially-destructible): one of the exported members

  void SetPoint(const double* rayPoint);
  void GetPoint(double* out) const;
  /// Takes the direction as it is: a zero direction set this way stays in the ray.
  void SetDir(const double* rayDir);
  void GetDir(double* out) const;
  void SetAperture(double rayAperture);
  double GetAperture() const;
};

}  // namespace Tarv::Qex
