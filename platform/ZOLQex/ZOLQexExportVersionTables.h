#pragma once
/// The release tables of the export formats, one row per release, oldest first.
/// Each row: the release's short name (used in enumerators and as the version name) and its
/// display name. Value 0 is "Unknown", value 1 "Current" (the newest release), then the rows.

// One row per line, as the list is read: not for the formatter to pack.
// clang-format off
#define ZOLQEX_ORLO_RELEASES(X) \
  X(Alder, L"Orlo Alder")       \
  X(Birch, L"Orlo Birch")       \
  X(Cedar, L"Orlo Cedar")       \
  X(Dogwood, L"Orlo Dogwood")   \
  X(Elm, L"Orlo Elm")           \
  X(Fir, L"Orlo Fir")           \
  X(Ginkgo, L"Orlo Ginkgo")     \
  X(Hazel, L"Orlo Hazel")

#define ZOLQEX_VORELV5_RELEASES(X) \
  X(Amber, L"VorelV5 Amber")       \
  X(Beryl, L"VorelV5 Beryl")       \
  X(Coral, L"VorelV5 Coral")       \
  X(Dune, L"VorelV5 Dune")         \
  X(Ember, L"VorelV5 Ember")       \
  X(Flint, L"VorelV5 Flint")       \
  X(Garnet, L"VorelV5 Garnet")     \
  X(Heath, L"VorelV5 Heath")       \
  X(Iris, L"VorelV5 Iris")

#define ZOLQEX_PARASOLID_RELEASES(X) \
  X(12, L"Parasolid V12")            \
  X(13, L"Parasolid V13")            \
  X(14, L"Parasolid V14")            \
  X(15, L"Parasolid V15")            \
  X(16, L"Parasolid V16")            \
  X(17, L"Parasolid V17")            \
  X(18, L"Parasolid V18")            \
  X(19, L"Parasolid V19")            \
  X(20, L"Parasolid V20")            \
  X(21, L"Parasolid V21")            \
  X(22, L"Parasolid V22")            \
  X(23, L"Parasolid V23")            \
  X(24, L"Parasolid V24")            \
  X(25, L"Parasolid V25")            \
  X(26, L"Parasolid V26")            \
  X(27, L"Parasolid V27")

#define ZOLQEX_XDWK_RELEASES(X) \
  X(Arc, L"XDWK Arc")           \
  X(Bay, L"XDWK Bay")           \
  X(Cove, L"XDWK Cove")         \
  X(Dell, L"XDWK Dell")         \
  X(Esk, L"XDWK Esk")
// clang-format on
