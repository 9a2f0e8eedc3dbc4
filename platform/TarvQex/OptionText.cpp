/*
 * Turns option values into fixed or library-supplied words, without keeping any state.
 */
#include "TarvQex/OptionText.h"

#include "TarvQex/QEXPluginOptions.h"

namespace Tarv::Qex::detail {

std::wstring BoolText(bool value) { return value ? L"true" : L"false"; }

std::wstring UnitText(ZOLQexLengthUnitType unit) { return ZOLQexLengthUnitUtils::LengthUnitToString(unit).ToWString(); }

std::wstring SaveModeText(ZOLQexExportSaveModeType mode) {
  switch (mode) {
    case ZOLQexExportSaveMode_Unknown:
      return L"Unknown";
    case ZOLQexExportSaveMode_Text:
      return L"Text";
    case ZOLQexExportSaveMode_BinaryLE:
      return L"BinaryLE";
  }
  // Reached by a value that matches no enumerator above, such as one cast from an out-of-range
  // integer.
  return L"Invalid";
}

}  // namespace Tarv::Qex::detail
