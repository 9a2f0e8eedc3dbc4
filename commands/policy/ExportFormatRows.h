#pragma once
/// The row kinds of ExportFormats.def (framework/FamilyListBegin.h). Macros only: the list is
/// read by the compiler's preprocessor alone too, for the export rules. Every option row takes
/// the format, then the tests of its setter where it has any, then the texts in the order the
/// members register them: setter, getter, list.
#include "commands/policy/EnumOptionMembers.h"

/// A target format: its module "QEX_Policy_Export_<Format>_Options_Commands" with the short
/// name <Format>, holding the commands of the option rows that follow.
#define QEX_EXPORT_FORMAT(Format, description, ...) QEX_LIST_MODULE(Export, Format, description, #Format, __VA_ARGS__)

/// The export version of a format: "SetExportVersion", "GetExportVersion" and
/// "ListExportVersions" over the table MakeExportVersion<Format>EnumInfo; a release other than
/// the current one is announced (ExportVersionNotice.h).
#define QEX_EXPORT_VERSIONS(Format, setDescription, getDescription, listDescription)                                   \
  QEX_ENUM_OPTION(                                                                                                     \
      ExportVersion, Format, "export version", ExportVersionTexts, &MakeExportVersion##Format##EnumInfo,               \
      AnyModelerContext, AnyModelerContext, setDescription, getDescription, static void AfterSet(int value) {          \
        AnnounceExportVersion<ZOLQexExportVersion##Format, ZOLQexExportVersionType##Format>(                           \
            L"" #Format " Format has been set to non default export version : ", value);                               \
      })                                                                                                               \
  QEX_LIST_ROW(                                                                                                        \
      struct ListExportVersions##Format##Row                                                                           \
      : EnumOptionListRow<ExportVersion##Format> {                                                                     \
        static constexpr FamilyTexts kTexts{"ListExportVersions", listDescription, L"A list of the export versions."}; \
      };)                                                                                                              \
  QEX_LIST_MEMBER(Internal, ListExportVersions##Format, FamilyGetter, ListExportVersions##Format##Row)

/// The export length unit of a format: "SetExportUnits", "GetExportUnits" over the length-unit
/// table.
#define QEX_EXPORT_UNITS(Format, testBeforeWalk, testAfterWalk, setDescription, getDescription)                   \
  QEX_ENUM_OPTION(ExportUnits, Format, "export units", ExportUnitsTexts, &MakeLengthUnitEnumInfo, testBeforeWalk, \
                  testAfterWalk, setDescription, getDescription, )

/// The save mode of a format: "SetSaveMode", "GetSaveMode" over MakeExportSaveMode<Format>EnumInfo.
#define QEX_EXPORT_SAVE_MODE(Format, setDescription, getDescription)                                               \
  QEX_ENUM_OPTION(ExportSaveMode, Format, "save mode", ExportSaveModeTexts, &MakeExportSaveMode##Format##EnumInfo, \
                  AnyModelerContext, AnyModelerContext, setDescription, getDescription, )
