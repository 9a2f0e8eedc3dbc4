#pragma once
/// A colour of three components (red, green, blue), each 0 to 255 by convention.
#include "PlatformExport.h"

namespace ZOLCommandsNamespace {

class TARV_PLATFORM_API Color24 {
 public:
  Color24() = default;
  Color24(int red, int green, int blue) : red_(red), green_(green), blue_(blue) {}
  int GetRed() const { return red_; }
  int GetGreen() const { return green_; }
  int GetBlue() const { return blue_; }
  bool operator==(const Color24& other) const {
    return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_;
  }
  bool operator!=(const Color24& other) const { return !(*this == other); }

 private:
  int red_ = 0;
  int green_ = 0;
  int blue_ = 0;
};

}  // namespace ZOLCommandsNamespace
