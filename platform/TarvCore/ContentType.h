#pragma once
/// The kind of a document content.
#include <cstdint>
#include <string>

#include "PlatformExport.h"

namespace TarvCore {

/// A value naming a kind of document content; built only from the values of `Kind`.
class TARV_PLATFORM_API ContentType {
 public:
  enum Kind : std::uint32_t {
    UNDEFINED = 0,
    QEX = 1,
    DWK = 2,
    ANYDWK = 3,
    ORLO = 4,
    ANYORLO = 5,
    CLOUD = 8,
    POLY = 16,
    PVH = 32
  };

  /// Accepts exactly the values of `Kind` (0 included); throws std::runtime_error
  /// "Invalid ContentType value" for any other.
  ContentType(const Kind& kind);
  // A virtual destructor keeps the type safe to use through base pointers (and -Wnon-virtual-dtor quiet).
  virtual ~ContentType() = default;
  ContentType(const ContentType&) = default;
  ContentType& operator=(const ContentType&) = default;

  /// True for every kind but UNDEFINED.
  virtual bool IsValid() const;
  /// The text form ("QEX"), "invalid" for a value outside the table.
  virtual std::wstring ToWString() const;
  virtual std::string ToString() const;
  /// Writes one line per kind, "ContentType::<name> = <value>", to TarvCore::dbg.
  virtual void DumpValues() const;

  std::uint32_t GetValue() const { return m_kind; }

  friend bool operator==(const ContentType& a, const ContentType& b) { return a.m_kind == b.m_kind; }
  friend bool operator!=(const ContentType& a, const ContentType& b) { return a.m_kind != b.m_kind; }
  friend bool operator<(const ContentType& a, const ContentType& b) { return a.m_kind < b.m_kind; }

 private:
  std::uint32_t m_kind;
};

}  // namespace TarvCore
