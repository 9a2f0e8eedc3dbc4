/*
 * Checks and names content kinds through one table, which construction, validity, text and dump
 * all consult. A kind added to the enum but not to the table would be refused by the constructor.
 */
#include "TarvCore/ContentType.h"

#include <ostream>
#include <stdexcept>

#include "TarvCore/Debug.h"

namespace TarvCore {

namespace {

struct KindRow {
  ContentType::Kind kind;
  const char* name;
};

constexpr KindRow kKinds[] = {
    {ContentType::UNDEFINED, "UNDEFINED"}, {ContentType::QEX, "QEX"},   {ContentType::DWK, "DWK"},
    {ContentType::ANYDWK, "ANYDWK"},       {ContentType::ORLO, "ORLO"}, {ContentType::ANYORLO, "ANYORLO"},
    {ContentType::CLOUD, "CLOUD"},         {ContentType::POLY, "POLY"}, {ContentType::PVH, "PVH"},
};

// Returns null for a value without a row: 6 lies between two kinds but matches neither, so
// constructing from it throws.
const char* NameOf(std::uint32_t value) {
  for (const KindRow& row : kKinds)
    if (row.kind == value) return row.name;
  return nullptr;
}

}  // namespace

ContentType::ContentType(const Kind& kind) : m_kind(kind) {
  if (NameOf(m_kind) == nullptr) throw std::runtime_error("Invalid ContentType value");
}

// UNDEFINED has a row and can be constructed, so it must be excluded here by name.
bool ContentType::IsValid() const { return m_kind != UNDEFINED && NameOf(m_kind) != nullptr; }

std::string ContentType::ToString() const {
  const char* name = NameOf(m_kind);
  return name != nullptr ? name : "invalid";
}

std::wstring ContentType::ToWString() const {
  const std::string text = ToString();
  // Widening character by character works because the names are plain ASCII.
  return std::wstring(text.begin(), text.end());
}

void ContentType::DumpValues() const {
  for (const KindRow& row : kKinds)
    dbg << "ContentType::" << row.name << " = " << static_cast<std::uint32_t>(row.kind) << std::endl;
}

}  // namespace TarvCore
