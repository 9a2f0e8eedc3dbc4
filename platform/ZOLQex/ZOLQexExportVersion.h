#pragma once
/// Export versions per target format, with their display names.
#include "PlatformExport.h"
#include "ZOLQex/ZOLQexExportVersionTables.h"
#include "ZOLQex/ZOLQexWString.h"

#define ZOLQEX_VERSION_ENUMERATOR(Format, name, display) ZOLQexExportVersion##Format##_##name,

/// One enumeration per format: Unknown (0), Current (1), then the releases oldest first.
#define ZOLQEX_DECLARE_VERSION_ENUM(Format, RELEASES)                                   \
  enum ZOLQexExportVersionType##Format : int{ZOLQexExportVersion##Format##_Unknown = 0, \
                                             ZOLQexExportVersion##Format##_Current = 1, \
                                             RELEASES(ZOLQEX_VERSION_ROW_##Format) ZOLQexExportVersion##Format##_End};

#define ZOLQEX_VERSION_ROW_Orlo(name, display) ZOLQEX_VERSION_ENUMERATOR(Orlo, name, display)
#define ZOLQEX_VERSION_ROW_VorelV5(name, display) ZOLQEX_VERSION_ENUMERATOR(VorelV5, name, display)
#define ZOLQEX_VERSION_ROW_Parasolid(name, display) ZOLQEX_VERSION_ENUMERATOR(Parasolid, name, display)
#define ZOLQEX_VERSION_ROW_XDWK(name, display) ZOLQEX_VERSION_ENUMERATOR(XDWK, name, display)

ZOLQEX_DECLARE_VERSION_ENUM(Orlo, ZOLQEX_ORLO_RELEASES)
ZOLQEX_DECLARE_VERSION_ENUM(VorelV5, ZOLQEX_VORELV5_RELEASES)
ZOLQEX_DECLARE_VERSION_ENUM(Parasolid, ZOLQEX_PARASOLID_RELEASES)
ZOLQEX_DECLARE_VERSION_ENUM(XDWK, ZOLQEX_XDWK_RELEASES)

struct ZOLQexVersionTable;

/// An export version of one format. "Current" shows the display name of the newest release.
class TARV_PLATFORM_API ZOLQexExportVersion {
 public:
  virtual ~ZOLQexExportVersion();
  /// The display name ("Orlo Hazel"); "Unknown" for value 0 and for a value outside the table.
  virtual ZOLQexWString GetVersionDisplayName() const;
  /// The short name without blanks ("Unknown", "Current", "Hazel", "27").
  ZOLQexWString GetVersionName() const;
  int GetValue() const;

 protected:
  ZOLQexExportVersion(const ZOLQexVersionTable& table, int value);

 private:
  const ZOLQexVersionTable& m_table;
  int m_value;
};

/// The four version classes; each knows its format's table.
#define ZOLQEX_DECLARE_VERSION_CLASS(Format)                                         \
  class TARV_PLATFORM_API ZOLQexExportVersion##Format : public ZOLQexExportVersion { \
   public:                                                                           \
    explicit ZOLQexExportVersion##Format(ZOLQexExportVersionType##Format value);     \
    ~ZOLQexExportVersion##Format() override;                                         \
    /** Number of values: Unknown, Current and the releases. */                      \
    static int GetVersionCount();                                                    \
  };

ZOLQEX_DECLARE_VERSION_CLASS(Orlo)
ZOLQEX_DECLARE_VERSION_CLASS(VorelV5)
ZOLQEX_DECLARE_VERSION_CLASS(Parasolid)
ZOLQEX_DECLARE_VERSION_CLASS(XDWK)
