#pragma once
/// A pick ray in world coordinates.
#include "PlatformExport.h"

namespace ZOLVizCore {

/// Origin and direction in single precision, as the 3D view keeps them, and the pick aperture:
/// the largest distance from the ray at which a point or an edge still counts as hit.
struct TARV_PLATFORM_API Ray {
  Ray();  ///< origin (0, 0, 0), direction (0, 0, 0), aperture 0
  Ray(const double point[3], const double direction[3], double aperture);

  float origin[3];
  float direction[3];
  double aperture;
};

}  // namespace ZOLVizCore
