#pragma once
/// A colour of four 8-bit components.
#include <cstdint>

namespace ZOLVizCore {

/// Red, green, blue and alpha, each 0 to 255.
struct RGBAColor {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend bool operator==(const RGBAColor& x, const RGBAColor& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend bool operator!=(const RGBAColor& x, const RGBAColor& y) { return !(x == y); }
};

}  // namespace ZOLVizCore
