#pragma once
/// The option singleton of the QEX plug-in.
#include <functional>
#include <string>

#include "TarvQex/QexPluginPolicy.h"

namespace Tarv::Qex {

/// The plug-in's options: the policy with its groups and the name of the solid modeler.
class TARV_PLATFORM_API QEXPluginOptions {
 public:
  /// Decides whether a setter refuses a value: option name ("Export.Units.Iges") and the
  /// value as the policy text shows it ("Inch", "true", a path text). True refuses.
  using RefusalRule = std::function<bool(const std::string& option, const std::wstring& value)>;

  /// The singleton, or null while it is made unavailable.
  static QEXPluginOptions* Instance();
  /// Makes Instance() answer null (false) or the singleton (true, the default).
  static void SetAvailable(bool available);
  /// Installs a refusal rule (null: none, the default).
  static void SetRefusalRule(RefusalRule rule);

  QEXPluginOptions(const QEXPluginOptions&) = delete;
  QEXPluginOptions& operator=(const QEXPluginOptions&) = delete;

  QexPluginPolicy& GetPolicy();
  // The groups of the policy, reached directly.
  QexPluginImportVorelV5& GetImportVorelV5();
#define TARV_QEX_DECLARE_PATH_ACCESSOR(Format) QexPluginImport##Format& GetImport##Format();
  TARV_QEX_IMPORT_PATH_FORMATS(TARV_QEX_DECLARE_PATH_ACCESSOR)
#undef TARV_QEX_DECLARE_PATH_ACCESSOR
  QexPluginModelerUnits& GetModelerUnits();
  QexPluginExportVersion& GetExportVersion();
  QexPluginExportUnits& GetExportUnits();
  QexPluginExportSaveMode& GetExportSaveMode();
  bool GetFlattenAssemblies() const;
  void SetFlattenAssemblies(bool on);

  /// The 3D solid modeler used for B-rep and semantic PMI ("ORLO" by default).
  std::string GetModelerName() const;
  void SetModelerName(const std::string& name);

 private:
  QEXPluginOptions();
  ~QEXPluginOptions();

  QexPluginPolicy m_policy;
  std::string m_modelerName;
};

}  // namespace Tarv::Qex
