#pragma once
/// Length units of the data-exchange library.
#include "PlatformExport.h"
#include "ZOLQex/ZOLQexWString.h"

/// The fourteen length units, 0 to 13.
enum ZOLQexLengthUnitType : int {
  ZOLQexLengthUnit_Millimeter = 0,
  ZOLQexLengthUnit_Centimeter = 1,
  ZOLQexLengthUnit_Decimeter = 2,
  ZOLQexLengthUnit_Meter = 3,
  ZOLQexLengthUnit_Kilometer = 4,
  ZOLQexLengthUnit_Micrometer = 5,
  ZOLQexLengthUnit_Nanometer = 6,
  ZOLQexLengthUnit_Inch = 7,
  ZOLQexLengthUnit_Foot = 8,
  ZOLQexLengthUnit_Yard = 9,
  ZOLQexLengthUnit_Mile = 10,
  ZOLQexLengthUnit_Mil = 11,
  ZOLQexLengthUnit_Microinch = 12,
  ZOLQexLengthUnit_Angstrom = 13
};

/// Names of the length units.
class TARV_PLATFORM_API ZOLQexLengthUnitUtils {
 public:
  /// Number of units (14).
  static int GetUnitCount();
  /// The unit's name ("Millimeter" for 0); "Invalid" for a value outside 0 to 13.
  static ZOLQexWString LengthUnitToString(ZOLQexLengthUnitType unit);
};
