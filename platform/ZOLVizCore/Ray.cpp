/*
 * Builds pick rays, narrowing double input to single precision.
 */
#include "ZOLVizCore/Ray.h"

namespace ZOLVizCore {

Ray::Ray() : origin{0, 0, 0}, direction{0, 0, 0}, aperture(0.0) {}

// Both arrays need three readable elements; the direction is stored without normalizing, and
// aperture stays double.
Ray::Ray(const double point[3], const double dir[3], double apertureValue)
    : origin{static_cast<float>(point[0]), static_cast<float>(point[1]), static_cast<float>(point[2])},
      direction{static_cast<float>(dir[0]), static_cast<float>(dir[1]), static_cast<float>(dir[2])},
      aperture(apertureValue) {}

}  // namespace ZOLVizCore
