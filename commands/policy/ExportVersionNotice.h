#pragma once
/// The notice of an export version other than the current one, which the version setters give
/// once the library has taken the version (their option's AfterSet).
#include <string>

#include "ZOLQex/ZOLQexExportVersion.h"
#include "commands/policy/PolicyOptions.h"

namespace Tarv::Qex {

/// A release other than "Unknown" and "Current" is announced as `notice` and its display name,
/// unless it shows the same display name as "Current". `Version` is the library's version
/// class of the format, built from its enumeration `Enum`.
template <class Version, class Enum>
void AnnounceExportVersion(const wchar_t* notice, int value) {
  if (value == 0 || value == 1) return;
  const auto displayName = [](int of) -> std::wstring {
    return Version(static_cast<Enum>(of)).GetVersionDisplayName().ToWChar();
  };
  const std::wstring current = displayName(1);
  const std::wstring chosen = displayName(value);
  if (current != chosen) PrintSessionNotice(notice + chosen);
}

}  // namespace Tarv::Qex
