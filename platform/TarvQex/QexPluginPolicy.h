#pragma once
/// The 3D Qexlink policy: every import, export and modeler option of the QEX plug-in.
#include <string>

#include "TarvQex/QexPluginGroups.h"

class ZOLQexPolicy;

namespace Tarv::Qex {

/// Holds every option group and the flatten-assemblies flag.
class TARV_PLATFORM_API QexPluginPolicy {
 public:
  QexPluginPolicy();
  QexPluginPolicy(const QexPluginPolicy&) = delete;
  QexPluginPolicy& operator=(const QexPluginPolicy&) = delete;
  ~QexPluginPolicy();

  QexPluginImportVorelV5& GetImportVorelV5();
#define TARV_QEX_DECLARE_PATH_ACCESSOR(Format) QexPluginImport##Format& GetImport##Format();
  TARV_QEX_IMPORT_PATH_FORMATS(TARV_QEX_DECLARE_PATH_ACCESSOR)
#undef TARV_QEX_DECLARE_PATH_ACCESSOR
  QexPluginModelerUnits& GetModelerUnits();
  QexPluginExportVersion& GetExportVersion();
  QexPluginExportUnits& GetExportUnits();
  QexPluginExportSaveMode& GetExportSaveMode();

  /// Flattening of assemblies on import (default false).
  bool GetFlattenAssemblies() const;
  void SetFlattenAssemblies(bool on);

  /// Returns every option to its default.
  void reset();
  /// Every option, one "name = value" line each, enumerations by name.
  std::wstring ToString() const;
  /// A new policy object holding every option; the caller deletes it.
  ZOLQexPolicy* MakePolicy() const;

 private:
  template <class Visit>
  void ForEachOption(Visit visit) const;

  QexPluginImportVorelV5 m_importVorelV5;
#define TARV_QEX_DECLARE_PATH_MEMBER(Format) QexPluginImport##Format m_import##Format;
  TARV_QEX_IMPORT_PATH_FORMATS(TARV_QEX_DECLARE_PATH_MEMBER)
#undef TARV_QEX_DECLARE_PATH_MEMBER
  QexPluginModelerUnits m_modelerUnits;
  QexPluginExportVersion m_exportVersion;
  QexPluginExportUnits m_exportUnits;
  QexPluginExportSaveMode m_exportSaveMode;
  bool m_flattenAssemblies = false;
};

}  // namespace Tarv::Qex
