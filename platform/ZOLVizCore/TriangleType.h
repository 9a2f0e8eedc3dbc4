#pragma once
/// How the indices of a polygon make triangles.

namespace ZOLVizCore {

/// Polygon kinds; TRIANGLE_NONE marks an outline that holds no triangles.
enum TriangleType : int {
  TRIANGLE_NONE = 0,   ///< no triangles (an outline)
  TRIANGLE_LIST = 1,   ///< every three indices make one triangle
  TRIANGLE_STRIP = 2,  ///< each index after the second closes a triangle with the two before it
  TRIANGLE_FAN = 3     ///< each index after the second closes a triangle with the first and the one before it
};

}  // namespace ZOLVizCore
