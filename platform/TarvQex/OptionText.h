#pragma once
// Internal: option values as the policy text shows them, and the refusal check.
#include <string>

#include "ZOLQex/ZOLQexExportSaveMode.h"
#include "ZOLQex/ZOLQexExportVersion.h"
#include "ZOLQex/ZOLQexLengthUnit.h"

namespace Tarv::Qex::detail {

std::wstring BoolText(bool value);
std::wstring UnitText(ZOLQexLengthUnitType unit);
std::wstring SaveModeText(ZOLQexExportSaveModeType mode);
template <class VersionClass, class Enum>
std::wstring VersionText(Enum value) {
  return VersionClass(value).GetVersionName().ToWString();
}

/// True when the installed refusal rule refuses the value for the option.
bool Refused(const std::string& option, const std::wstring& value);

/// True when `value` lies in [0, count).
inline bool InRange(int value, int count) { return value >= 0 && value < count; }

}  // namespace Tarv::Qex::detail
