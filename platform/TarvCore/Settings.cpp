/*
 * Holds one process-wide settings object; Reset overwrites every flag with its default.
 */
#include "TarvCore/Settings.h"

namespace TarvCore {

Settings* Settings::Current() {
  static Settings settings;
  return &settings;
}

void Settings::Reset() { *this = Settings(); }

}  // namespace TarvCore
