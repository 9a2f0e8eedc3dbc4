/*
 * Gives access to one process-wide set of plug-in options, mostly by forwarding to the policy
 * object it holds; the modeler name is kept beside it. An availability flag decides whether
 * callers can reach the set, and a separate refusal rule can veto option values. Both are static
 * state, apart from the options themselves.
 */
#include "TarvQex/QEXPluginOptions.h"

#include "TarvQex/OptionText.h"

namespace Tarv::Qex {

namespace {

bool g_available = true;

QEXPluginOptions::RefusalRule& Rule() {
  static QEXPluginOptions::RefusalRule rule;
  return rule;
}

}  // namespace

// Defined in this file because the rule's storage is local to it. Without a rule the answer is
// false.
bool detail::Refused(const std::string& option, const std::wstring& value) {
  const QEXPluginOptions::RefusalRule& rule = Rule();
  return rule && rule(option, value);
}

QEXPluginOptions* QEXPluginOptions::Instance() {
  static QEXPluginOptions instance;
  // Unavailability only hides the object: its values persist and are back once the flag is true
  // again. Callers must test for null.
  return g_available ? &instance : nullptr;
}

void QEXPluginOptions::SetAvailable(bool available) { g_available = available; }
void QEXPluginOptions::SetRefusalRule(RefusalRule rule) { Rule() = std::move(rule); }

QEXPluginOptions::QEXPluginOptions() : m_modelerName("ORLO") {}
QEXPluginOptions::~QEXPluginOptions() = default;

QexPluginPolicy& QEXPluginOptions::GetPolicy() { return m_policy; }
QexPluginImportVorelV5& QEXPluginOptions::GetImportVorelV5() { return m_policy.GetImportVorelV5(); }
// Stamps out one forwarding accessor per entry of the format list, so a format added there gets
// its definition here. VorelV5 is written out above and must stay off that list, or it would be
// defined twice.
#define TARV_QEX_DEFINE_PATH_ACCESSOR(Format) \
  QexPluginImport##Format& QEXPluginOptions::GetImport##Format() { return m_policy.GetImport##Format(); }
TARV_QEX_IMPORT_PATH_FORMATS(TARV_QEX_DEFINE_PATH_ACCESSOR)
#undef TARV_QEX_DEFINE_PATH_ACCESSOR
QexPluginModelerUnits& QEXPluginOptions::GetModelerUnits() { return m_policy.GetModelerUnits(); }
QexPluginExportVersion& QEXPluginOptions::GetExportVersion() { return m_policy.GetExportVersion(); }
QexPluginExportUnits& QEXPluginOptions::GetExportUnits() { return m_policy.GetExportUnits(); }
QexPluginExportSaveMode& QEXPluginOptions::GetExportSaveMode() { return m_policy.GetExportSaveMode(); }
bool QEXPluginOptions::GetFlattenAssemblies() const { return m_policy.GetFlattenAssemblies(); }
void QEXPluginOptions::SetFlattenAssemblies(bool on) { m_policy.SetFlattenAssemblies(on); }

std::string QEXPluginOptions::GetModelerName() const { return m_modelerName; }
void QEXPluginOptions::SetModelerName(const std::string& name) { m_modelerName = name; }

}  // namespace Tarv::Qex
