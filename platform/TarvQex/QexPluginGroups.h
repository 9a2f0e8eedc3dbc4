#pragma once
/// The option groups of the QEX plug-in options. Every setter answers whether the library took
/// the value: values outside an option's range are refused, and so is any value that the
/// refusal rule (QEXPluginOptions::SetRefusalRule) names.
#include <string>

#include "PlatformExport.h"
#include "ZOLQex/ZOLQexExportSaveMode.h"
#include "ZOLQex/ZOLQexExportVersion.h"
#include "ZOLQex/ZOLQexLengthUnit.h"

namespace Tarv::Qex {

/// Import options of VorelV5 files.
class TARV_PLATFORM_API QexPluginImportVorelV5 {
 public:
  QexPluginImportVorelV5();
  /// Whether in-work objects are processed (default false).
  bool GetInWork() const;
  bool SetInWork(bool on);
  /// Whether long names are produced (default true).
  bool GetLongNames() const;
  bool SetLongNames(bool on);
  /// Whether assembly instances are unfolded (default false).
  bool GetUnfolding() const;
  bool SetUnfolding(bool on);
  void Reset();

 private:
  bool m_inWork;
  bool m_longNames;
  bool m_unfolding;
};

/// Alternate locations to search for missing product-structure references of one source
/// format: one text, kept as given (default empty).
class TARV_PLATFORM_API QexPluginImportPaths {
 public:
  explicit QexPluginImportPaths(const char* format);
  virtual ~QexPluginImportPaths();
  std::wstring GetPaths() const;
  bool SetPaths(std::wstring paths);
  /// The format's name in option names ("Creo").
  const char* GetFormatName() const;
  void Reset();

 private:
  const char* m_format;
  std::wstring m_paths;
};

/// The eight search-path groups, one per source format.
#define TARV_QEX_IMPORT_PATH_FORMATS(X) \
  X(Creo) X(Inventor) X(NX) X(NXDirect) X(SEdge) X(SEdgeDirect) X(Kvex) X(KvexDirect)

#define TARV_QEX_DECLARE_IMPORT_PATHS(Format)                                     \
  class TARV_PLATFORM_API QexPluginImport##Format : public QexPluginImportPaths { \
   public:                                                                        \
    QexPluginImport##Format() : QexPluginImportPaths(#Format) {}                  \
  };
TARV_QEX_IMPORT_PATH_FORMATS(TARV_QEX_DECLARE_IMPORT_PATHS)
#undef TARV_QEX_DECLARE_IMPORT_PATHS

/// Length unit of the modeler's in-memory representation (default millimeter).
class TARV_PLATFORM_API QexPluginModelerUnits {
 public:
  QexPluginModelerUnits();
  ZOLQexLengthUnitType GetOrlo() const;
  bool SetOrlo(const ZOLQexLengthUnitType& unit);
  void Reset();

 private:
  ZOLQexLengthUnitType m_orlo;
};

/// Version written per target format (default Current).
class TARV_PLATFORM_API QexPluginExportVersion {
 public:
  QexPluginExportVersion();
  ZOLQexExportVersionTypeOrlo GetOrlo() const;
  bool SetOrlo(const ZOLQexExportVersionTypeOrlo& version);
  ZOLQexExportVersionTypeVorelV5 GetVorelV5() const;
  bool SetVorelV5(const ZOLQexExportVersionTypeVorelV5& version);
  ZOLQexExportVersionTypeParasolid GetParasolid() const;
  bool SetParasolid(const ZOLQexExportVersionTypeParasolid& version);
  ZOLQexExportVersionTypeXDWK GetXDWK() const;
  bool SetXDWK(const ZOLQexExportVersionTypeXDWK& version);
  void Reset();

 private:
  ZOLQexExportVersionTypeOrlo m_orlo;
  ZOLQexExportVersionTypeVorelV5 m_vorelV5;
  ZOLQexExportVersionTypeParasolid m_parasolid;
  ZOLQexExportVersionTypeXDWK m_xdwk;
};

/// Length unit written per target format (default millimeter).
class TARV_PLATFORM_API QexPluginExportUnits {
 public:
  QexPluginExportUnits();
  ZOLQexLengthUnitType GetOrlo() const;
  bool SetOrlo(const ZOLQexLengthUnitType& unit);
  ZOLQexLengthUnitType GetIges() const;
  bool SetIges(const ZOLQexLengthUnitType& unit);
  ZOLQexLengthUnitType GetStep() const;
  bool SetStep(const ZOLQexLengthUnitType& unit);
  void Reset();

 private:
  ZOLQexLengthUnitType m_orlo;
  ZOLQexLengthUnitType m_iges;
  ZOLQexLengthUnitType m_step;
};

/// How STL files are written (default BinaryLE).
class TARV_PLATFORM_API QexPluginExportSaveMode {
 public:
  QexPluginExportSaveMode();
  ZOLQexExportSaveModeType GetSTL() const;
  bool SetSTL(const ZOLQexExportSaveModeType& mode);
  void Reset();

 private:
  ZOLQexExportSaveModeType m_stl;
};

}  // namespace Tarv::Qex
