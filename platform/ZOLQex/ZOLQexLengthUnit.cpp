/*
 * Maps length unit values to their English names by array index, with a range check before the
 * look-up.
 */
#include "ZOLQex/ZOLQexLengthUnit.h"

namespace {

// The order must follow ZOLQexLengthUnitType, as the value is the index: 7 gives "Inch". The
// assertion below checks only the count, not the order.
const wchar_t* const kUnitNames[] = {L"Millimeter", L"Centimeter", L"Decimeter", L"Meter",   L"Kilometer",
                                     L"Micrometer", L"Nanometer",  L"Inch",      L"Foot",    L"Yard",
                                     L"Mile",       L"Mil",        L"Microinch", L"Angstrom"};
constexpr int kUnitCount = static_cast<int>(sizeof(kUnitNames) / sizeof(kUnitNames[0]));
static_assert(kUnitCount == 14);

}  // namespace

int ZOLQexLengthUnitUtils::GetUnitCount() { return kUnitCount; }

ZOLQexWString ZOLQexLengthUnitUtils::LengthUnitToString(ZOLQexLengthUnitType unit) {
  const int value = static_cast<int>(unit);
  return value >= 0 && value < kUnitCount ? ZOLQexWString(kUnitNames[value]) : ZOLQexWString(L"Invalid");
}
