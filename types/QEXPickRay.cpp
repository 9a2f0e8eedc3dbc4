/*
 * Keeps a ray as plain doubles copied to and from caller arrays, so a ray never points into the
 * caller's memory; only construction from arrays checks the direction.
 */
#include "types/QEXPickRay.h"

#include <stdexcept>

namespace Tarv::Qex {

namespace {
// Both pointers must address at least three doubles; neither is tested for null.
void Copy3(const double* from, double* to) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = from[2];
}
}  // namespace

QEXPickRay::QEXPickRay() : point{0.0, 0.0, 0.0}, dir{1.0, 0.0, 0.0}, aperture(0.0) {}

QEXPickRay::QEXPickRay(const double* rayPoint, const double* rayDir, double rayAperture) : aperture(rayAperture) {
  Copy3(rayPoint, point);
  Copy3(rayDir, dir);
  // Only an exact zero is refused: no tolerance, and a NaN component compares unequal.
  const double squaredLength = (dir[0] * dir[0] + dir[1] * dir[1]) + dir[2] * dir[2];
  // The squares can underflow: (1e-200, 0, 0) sums to 0 and is refused, while (0, 0, 2) sums to 4
  // and is stored unscaled. Throwing here means no ray is constructed.
  if (squaredLength == 0.0) throw std::invalid_argument("direction has zero length");
}

QEXPickRay::QEXPickRay(const QEXPickRay& other) : aperture(other.aperture) {
  Copy3(other.point, point);
  Copy3(other.dir, dir);
}

QEXPickRay& QEXPickRay::operator=(const QEXPickRay& other) {
  if (this == &other) return *this;
  Copy3(other.point, point);
  Copy3(other.dir, dir);
  aperture = other.aperture;
  return *this;
}

QEXPickRay::~QEXPickRay() = default;

void QEXPickRay::SetPoint(const double* rayPoint) { Copy3(rayPoint, point); }
void QEXPickRay::GetPoint(double* out) const { Copy3(point, out); }
void QEXPickRay::SetDir(const double* rayDir) { Copy3(rayDir, dir); }
void QEXPickRay::GetDir(double* out) const { Copy3(dir, out); }
void QEXPickRay::SetAperture(double rayAperture) { aperture = rayAperture; }
double QEXPickRay::GetAperture() const { return aperture; }

}  // namespace Tarv::Qex
