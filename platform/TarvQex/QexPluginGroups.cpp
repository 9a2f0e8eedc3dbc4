/*
 * Implements the option groups as plain stored values behind checked setters. A setter names its
 * option and builds the value's text, then passes both to Store, which leaves the old value in
 * place and answers false on refusal; SetPaths does the same by itself, having no range to check.
 * The constructors of the fixed-value groups call Reset, so defaults are written in one place.
 * Reset assigns directly and never asks the refusal rule.
 */
#include "TarvQex/QexPluginGroups.h"

#include "TarvQex/OptionText.h"

namespace Tarv::Qex {

namespace {

// Range check, then the refusal rule; stores the value when both let it pass.
template <class T>
bool Store(T& member, const T& value, bool inRange, const char* option, const std::wstring& text) {
  // The rule is asked only about values in range. The text is an argument and so is built before
  // this check, which means the text helpers are also called with values that are out of range.
  if (!inRange || detail::Refused(option, text)) return false;
  member = value;
  return true;
}

bool StoreUnit(ZOLQexLengthUnitType& member, const ZOLQexLengthUnitType& unit, const char* option) {
  // The range ends at the library's own unit count, so no list of units is kept here.
  return Store(member, unit, detail::InRange(unit, ZOLQexLengthUnitUtils::GetUnitCount()), option,
               detail::UnitText(unit));
}

template <class VersionClass, class Enum>
bool StoreVersion(Enum& member, const Enum& version, const char* option) {
  // VersionClass cannot be deduced and must be named by the caller; it supplies the count and the
  // names that belong to Enum. A mismatched pair would check against another format's range.
  return Store(member, version, detail::InRange(version, VersionClass::GetVersionCount()), option,
               detail::VersionText<VersionClass>(version));
}

}  // namespace

// The members have no initializers of their own, so Reset must assign each of them; a new member
// left out there would start with an indeterminate value.
QexPluginImportVorelV5::QexPluginImportVorelV5() { Reset(); }
bool QexPluginImportVorelV5::GetInWork() const { return m_inWork; }
bool QexPluginImportVorelV5::SetInWork(bool on) {
  return Store(m_inWork, on, true, "Import.VorelV5.InWork", detail::BoolText(on));
}
bool QexPluginImportVorelV5::GetLongNames() const { return m_longNames; }
bool QexPluginImportVorelV5::SetLongNames(bool on) {
  return Store(m_longNames, on, true, "Import.VorelV5.LongNames", detail::BoolText(on));
}
bool QexPluginImportVorelV5::GetUnfolding() const { return m_unfolding; }
bool QexPluginImportVorelV5::SetUnfolding(bool on) {
  return Store(m_unfolding, on, true, "Import.VorelV5.Unfolding", detail::BoolText(on));
}
void QexPluginImportVorelV5::Reset() {
  m_inWork = false;
  m_longNames = true;
  m_unfolding = false;
}

// Keeps the pointer and not a copy, so the text must outlive the group. The derived classes pass
// string literals, which do.
QexPluginImportPaths::QexPluginImportPaths(const char* format) : m_format(format) {}
QexPluginImportPaths::~QexPluginImportPaths() = default;
std::wstring QexPluginImportPaths::GetPaths() const { return m_paths; }
bool QexPluginImportPaths::SetPaths(std::wstring paths) {
  // For the format "Creo" this gives "Import.Creo.Paths", the same name under which the policy
  // lists the option.
  const std::string option = std::string("Import.") + m_format + ".Paths";
  if (detail::Refused(option, paths)) return false;
  m_paths = std::move(paths);
  return true;
}
const char* QexPluginImportPaths::GetFormatName() const { return m_format; }
void QexPluginImportPaths::Reset() { m_paths.clear(); }

QexPluginModelerUnits::QexPluginModelerUnits() { Reset(); }
ZOLQexLengthUnitType QexPluginModelerUnits::GetOrlo() const { return m_orlo; }
bool QexPluginModelerUnits::SetOrlo(const ZOLQexLengthUnitType& unit) {
  return StoreUnit(m_orlo, unit, "Modeler.Units.Orlo");
}
void QexPluginModelerUnits::Reset() { m_orlo = ZOLQexLengthUnit_Millimeter; }

QexPluginExportVersion::QexPluginExportVersion() { Reset(); }
ZOLQexExportVersionTypeOrlo QexPluginExportVersion::GetOrlo() const { return m_orlo; }
bool QexPluginExportVersion::SetOrlo(const ZOLQexExportVersionTypeOrlo& version) {
  return StoreVersion<ZOLQexExportVersionOrlo>(m_orlo, version, "Export.Version.Orlo");
}
ZOLQexExportVersionTypeVorelV5 QexPluginExportVersion::GetVorelV5() const { return m_vorelV5; }
bool QexPluginExportVersion::SetVorelV5(const ZOLQexExportVersionTypeVorelV5& version) {
  return StoreVersion<ZOLQexExportVersionVorelV5>(m_vorelV5, version, "Export.Version.VorelV5");
}
ZOLQexExportVersionTypeParasolid QexPluginExportVersion::GetParasolid() const { return m_parasolid; }
bool QexPluginExportVersion::SetParasolid(const ZOLQexExportVersionTypeParasolid& version) {
  return StoreVersion<ZOLQexExportVersionParasolid>(m_parasolid, version, "Export.Version.Parasolid");
}
ZOLQexExportVersionTypeXDWK QexPluginExportVersion::GetXDWK() const { return m_xdwk; }
bool QexPluginExportVersion::SetXDWK(const ZOLQexExportVersionTypeXDWK& version) {
  return StoreVersion<ZOLQexExportVersionXDWK>(m_xdwk, version, "Export.Version.XDWK");
}
// Also serves as the constructor's initialization, so every target format needs its line here.
void QexPluginExportVersion::Reset() {
  m_orlo = ZOLQexExportVersionOrlo_Current;
  m_vorelV5 = ZOLQexExportVersionVorelV5_Current;
  m_parasolid = ZOLQexExportVersionParasolid_Current;
  m_xdwk = ZOLQexExportVersionXDWK_Current;
}

QexPluginExportUnits::QexPluginExportUnits() { Reset(); }
ZOLQexLengthUnitType QexPluginExportUnits::GetOrlo() const { return m_orlo; }
bool QexPluginExportUnits::SetOrlo(const ZOLQexLengthUnitType& unit) {
  return StoreUnit(m_orlo, unit, "Export.Units.Orlo");
}
ZOLQexLengthUnitType QexPluginExportUnits::GetIges() const { return m_iges; }
bool QexPluginExportUnits::SetIges(const ZOLQexLengthUnitType& unit) {
  return StoreUnit(m_iges, unit, "Export.Units.Iges");
}
ZOLQexLengthUnitType QexPluginExportUnits::GetStep() const { return m_step; }
bool QexPluginExportUnits::SetStep(const ZOLQexLengthUnitType& unit) {
  return StoreUnit(m_step, unit, "Export.Units.Step");
}
void QexPluginExportUnits::Reset() {
  m_orlo = ZOLQexLengthUnit_Millimeter;
  m_iges = ZOLQexLengthUnit_Millimeter;
  m_step = ZOLQexLengthUnit_Millimeter;
}

QexPluginExportSaveMode::QexPluginExportSaveMode() { Reset(); }
ZOLQexExportSaveModeType QexPluginExportSaveMode::GetSTL() const { return m_stl; }
bool QexPluginExportSaveMode::SetSTL(const ZOLQexExportSaveModeType& mode) {
  // The bound is written out here, while those of units and versions come from library counts; it
  // has to be kept in step with the save mode enumeration by hand.
  return Store(m_stl, mode, detail::InRange(mode, 3), "Export.SaveMode.STL", detail::SaveModeText(mode));
}
void QexPluginExportSaveMode::Reset() { m_stl = ZOLQexExportSaveMode_BinaryLE; }

}  // namespace Tarv::Qex
