#pragma once
/// The export version of one target format as the version commands reach it: the version
/// group's getter and setter, and the notice of a release other than the current one.
#include <string>

#include "ZOLQex/ZOLQexExportVersion.h"
#include "commands/policy/EnumOptionRows.h"
#include "commands/policy/PolicyOptions.h"

namespace Tarv::Qex {

/// `Self` supplies kNotice; `Version` is the library's version class of the format, built
/// from its enumeration `Enum`.
template <class Self, class Version, class Enum, auto Get, auto Set>
struct ExportVersionOption : GroupOption<&QEXPluginOptions::GetExportVersion, Get, Set> {
  static std::wstring DisplayName(int value) {
    return Version(static_cast<Enum>(value)).GetVersionDisplayName().ToWChar();
  }

  /// A release other than "Unknown" and "Current" is announced, unless it shows the same
  /// display name as "Current".
  static void AfterSet(int value) {
    if (value == 0 || value == 1) return;
    const std::wstring current = DisplayName(1);
    const std::wstring chosen = DisplayName(value);
    if (current != chosen) PrintSessionNotice(Self::kNotice + chosen);
  }
};

}  // namespace Tarv::Qex
