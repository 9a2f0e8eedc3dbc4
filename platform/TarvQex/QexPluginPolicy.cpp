/*
 * Gathers the option groups into one policy and turns them into text or into a ZOLQexPolicy.
 * ForEachOption is the single list of names and values, and both ToString and MakePolicy run over
 * it, so the two cannot differ. An option added to a group must be added to that list to appear in
 * either. The accessors hand out references to the members, so changes made through them show in
 * the next call.
 */
#include "TarvQex/QexPluginPolicy.h"

#include <memory>

#include "TarvQex/OptionText.h"
#include "ZOLQex/ZOLQexPolicy.h"

namespace Tarv::Qex {

// Every option with its text, in the order ToString lists them.
template <class Visit>
void QexPluginPolicy::ForEachOption(Visit visit) const {
  // The names repeat those the setters give to the refusal rule; a name changed on one side only
  // would make the two disagree.
  visit("Import.VorelV5.InWork", detail::BoolText(m_importVorelV5.GetInWork()));
  visit("Import.VorelV5.LongNames", detail::BoolText(m_importVorelV5.GetLongNames()));
  visit("Import.VorelV5.Unfolding", detail::BoolText(m_importVorelV5.GetUnfolding()));
// Adjacent literals join at compile time, so Creo yields "Import.Creo.Paths".
#define TARV_QEX_VISIT_PATHS(Format) visit("Import." #Format ".Paths", m_import##Format.GetPaths());
  TARV_QEX_IMPORT_PATH_FORMATS(TARV_QEX_VISIT_PATHS)
#undef TARV_QEX_VISIT_PATHS
  visit("Modeler.Units.Orlo", detail::UnitText(m_modelerUnits.GetOrlo()));
  visit("Export.Version.Orlo", detail::VersionText<ZOLQexExportVersionOrlo>(m_exportVersion.GetOrlo()));
  visit("Export.Version.VorelV5", detail::VersionText<ZOLQexExportVersionVorelV5>(m_exportVersion.GetVorelV5()));
  visit("Export.Version.Parasolid", detail::VersionText<ZOLQexExportVersionParasolid>(m_exportVersion.GetParasolid()));
  visit("Export.Version.XDWK", detail::VersionText<ZOLQexExportVersionXDWK>(m_exportVersion.GetXDWK()));
  visit("Export.Units.Orlo", detail::UnitText(m_exportUnits.GetOrlo()));
  visit("Export.Units.Iges", detail::UnitText(m_exportUnits.GetIges()));
  visit("Export.Units.Step", detail::UnitText(m_exportUnits.GetStep()));
  visit("Export.SaveMode.STL", detail::SaveModeText(m_exportSaveMode.GetSTL()));
  visit("FlattenAssemblies", detail::BoolText(m_flattenAssemblies));
}

QexPluginPolicy::QexPluginPolicy() = default;
QexPluginPolicy::~QexPluginPolicy() = default;

QexPluginImportVorelV5& QexPluginPolicy::GetImportVorelV5() { return m_importVorelV5; }
#define TARV_QEX_DEFINE_PATH_ACCESSOR(Format) \
  QexPluginImport##Format& QexPluginPolicy::GetImport##Format() { return m_import##Format; }
TARV_QEX_IMPORT_PATH_FORMATS(TARV_QEX_DEFINE_PATH_ACCESSOR)
#undef TARV_QEX_DEFINE_PATH_ACCESSOR
QexPluginModelerUnits& QexPluginPolicy::GetModelerUnits() { return m_modelerUnits; }
QexPluginExportVersion& QexPluginPolicy::GetExportVersion() { return m_exportVersion; }
QexPluginExportUnits& QexPluginPolicy::GetExportUnits() { return m_exportUnits; }
QexPluginExportSaveMode& QexPluginPolicy::GetExportSaveMode() { return m_exportSaveMode; }

bool QexPluginPolicy::GetFlattenAssemblies() const { return m_flattenAssemblies; }
// Unlike the group setters, this one stores without asking the refusal rule and has no answer.
void QexPluginPolicy::SetFlattenAssemblies(bool on) { m_flattenAssemblies = on; }

void QexPluginPolicy::reset() {
  m_importVorelV5.Reset();
#define TARV_QEX_RESET_PATHS(Format) m_import##Format.Reset();
  TARV_QEX_IMPORT_PATH_FORMATS(TARV_QEX_RESET_PATHS)
#undef TARV_QEX_RESET_PATHS
  m_modelerUnits.Reset();
  m_exportVersion.Reset();
  m_exportUnits.Reset();
  m_exportSaveMode.Reset();
  // The flag belongs to no group, so its default is repeated here and must match the member
  // initializer.
  m_flattenAssemblies = false;
}

std::wstring QexPluginPolicy::ToString() const {
  std::wstring text;
  // Names are widened character by character, which is enough because they are plain ASCII
  // literals.
  ForEachOption([&text](const char* name, const std::wstring& value) {
    text += std::wstring(name, name + std::char_traits<char>::length(name)) + L" = " + value + L"\n";
  });
  return text;
}

ZOLQexPolicy* QexPluginPolicy::MakePolicy() const {
  // Owned by the unique_ptr until every option is set, so an exception on the way does not leak
  // it; release then passes ownership to the caller.
  auto policy = std::make_unique<ZOLQexPolicy>();
  ForEachOption([&policy](const char* name, const std::wstring& value) { policy->SetOption(name, value); });
  return policy.release();
}

}  // namespace Tarv::Qex
