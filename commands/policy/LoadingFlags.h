#pragma once
/// The boolean loading options as the loading-option commands reach them: four flags of the
/// host's core settings, and the flatten-assemblies flag of the option singleton.
#include "TarvCore/Settings.h"

namespace Tarv::Qex {

/// One flag of the current core settings (never null).
template <bool TarvCore::Settings::*Flag>
struct SettingsFlag {
  static bool Read() { return TarvCore::Settings::Current()->*Flag; }
  static void Write(bool on) { TarvCore::Settings::Current()->*Flag = on; }
};

/// The option singleton's flatten-assemblies flag. Both throw a plain exception "unable to set
/// 3D Qexlink policy" when the library offers no singleton.
struct FlattenAssembliesFlag {
  static bool Read();
  static void Write(bool on);
};

/// What "SetFlattenAssemblies" does after the write: prints "PMI Import has been disabled." on
/// every run that turns flattening on.
void NoticeFlatteningTurnedOn(bool on);

}  // namespace Tarv::Qex
