/*
 * Turns the version values of each export format into short and display names. A format's table is
 * built from its release list on first use, and the version objects of that format then share it.
 * Each object holds a reference to the table and an integer that serves directly as row index, so
 * the row order has to match the enumeration generated from the same list.
 */
#include "ZOLQex/ZOLQexExportVersion.h"

#include <vector>

struct ZOLQexVersionTable {
  struct Row {
    const wchar_t* name;
    const wchar_t* display;
  };
  std::vector<Row> rows;  // index = enumeration value
};

namespace {

// Makes the name a wide string literal: X(27, L"Parasolid V27") becomes the row {L"27",
// L"Parasolid V27"}.
#define ZOLQEX_TABLE_ROW(name, display) {L## #name, display},

// Rows 0 and 1 are Unknown and Current; Current takes the newest release's display name.
ZOLQexVersionTable MakeTable(std::vector<ZOLQexVersionTable::Row> releases) {
  ZOLQexVersionTable table;
  table.rows.push_back({L"Unknown", L"Unknown"});
  // Needs at least one release, since back() on an empty vector is undefined. For Orlo the last
  // row is Hazel, so value 1 shows "Orlo Hazel", as does Hazel's own value 9.
  table.rows.push_back({L"Current", releases.back().display});
  table.rows.insert(table.rows.end(), releases.begin(), releases.end());
  return table;
}

// Orlo has 10 rows, so values 0 to 9 pass, while -1 and the End enumerator, 10, do not.
bool InTable(const ZOLQexVersionTable& table, int value) {
  return value >= 0 && static_cast<std::size_t>(value) < table.rows.size();
}

}  // namespace

// Keeps a reference, not a copy: the table must outlive the object, which the function-local
// static tables do.
ZOLQexExportVersion::ZOLQexExportVersion(const ZOLQexVersionTable& table, int value) : m_table(table), m_value(value) {}
ZOLQexExportVersion::~ZOLQexExportVersion() = default;

ZOLQexWString ZOLQexExportVersion::GetVersionDisplayName() const {
  return InTable(m_table, m_value) ? ZOLQexWString(m_table.rows[static_cast<std::size_t>(m_value)].display)
                                   : ZOLQexWString(L"Unknown");
}

ZOLQexWString ZOLQexExportVersion::GetVersionName() const {
  return InTable(m_table, m_value) ? ZOLQexWString(m_table.rows[static_cast<std::size_t>(m_value)].name)
                                   : ZOLQexWString(L"Unknown");
}

int ZOLQexExportVersion::GetValue() const { return m_value; }

// A format's table, made once from its release list, and its class over it.
#define ZOLQEX_DEFINE_VERSION_CLASS(Format, RELEASES)                                             \
  namespace {                                                                                     \
  const ZOLQexVersionTable& Format##Table() {                                                     \
    static const ZOLQexVersionTable table = MakeTable({RELEASES(ZOLQEX_TABLE_ROW)});              \
    return table;                                                                                 \
  }                                                                                               \
  }                                                                                               \
  ZOLQexExportVersion##Format::ZOLQexExportVersion##Format(ZOLQexExportVersionType##Format value) \
      : ZOLQexExportVersion(Format##Table(), static_cast<int>(value)) {}                          \
  ZOLQexExportVersion##Format::~ZOLQexExportVersion##Format() = default;                          \
  int ZOLQexExportVersion##Format::GetVersionCount() { return static_cast<int>(Format##Table().rows.size()); }

// The row counts are the releases plus two: 10 for Orlo, 11 for VorelV5, 18 for Parasolid and 7
// for XDWK.
ZOLQEX_DEFINE_VERSION_CLASS(Orlo, ZOLQEX_ORLO_RELEASES)
ZOLQEX_DEFINE_VERSION_CLASS(VorelV5, ZOLQEX_VORELV5_RELEASES)
ZOLQEX_DEFINE_VERSION_CLASS(Parasolid, ZOLQEX_PARASOLID_RELEASES)
ZOLQEX_DEFINE_VERSION_CLASS(XDWK, ZOLQEX_XDWK_RELEASES)
