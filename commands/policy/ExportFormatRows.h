#pragma once
/// The row kinds of ExportFormats.def (framework/FamilyListBegin.h). Macros only: the list is
/// read by the compiler's preprocessor alone too, for the export rules.

/// A target format: its module "QEX_Policy_Export_<Format>_Options_Commands" with the short
/// name <Format>, holding the commands of the option rows that follow.
#define QEX_EXPORT_FORMAT(Format, description, ...) QEX_LIST_MODULE(Export, Format, description, #Format, __VA_ARGS__)

/// The export version of a format: "SetExportVersion", "GetExportVersion", "ListExportVersions"
/// over the table MakeExportVersion<Format>EnumInfo and the library's version class.
#define QEX_EXPORT_VERSIONS(Format, setDescription, getDescription, listDescription)                               \
  QEX_LIST_ROW(                                                                                                  \
      struct ExportVersion##Format                                                                               \
      : ExportVersionOption<ExportVersion##Format, ZOLQexExportVersion##Format, ZOLQexExportVersionType##Format, \
                            &QexPluginExportVersion::Get##Format, &QexPluginExportVersion::Set##Format> {        \
        static constexpr const char* kHeadText = "Invalid " #Format " export version, expected values : \n";     \
        static constexpr const wchar_t* kNotice = L"" #Format " Format has been set to non default export version : "; \
        static constexpr EnumInfoBuilder kTable = &MakeExportVersion##Format##EnumInfo;                          \
      };                                                                                                         \
      struct SetExportVersion##Format##Row : EnumOptionSetterRow<ExportVersion##Format, VersionArgument>,        \
                                             ExportVersionTexts {                                                \
        static constexpr FamilyTexts kTexts{"SetExportVersion", setDescription, L"version has been set."};       \
      };                                                                                                         \
      struct GetExportVersion##Format##Row : EnumOptionGetterRow<ExportVersion##Format> {                        \
        static constexpr FamilyTexts kTexts{"GetExportVersion", getDescription, L"export version currently set."}; \
      };                                                                                                         \
      struct ListExportVersions##Format##Row : EnumOptionListRow<ExportVersion##Format> {                        \
        static constexpr FamilyTexts kTexts{"ListExportVersions", listDescription, L"A list of the export versions."}; \
      };) \
  QEX_LIST_MEMBER(Internal, SetExportVersion##Format, FamilySetter, SetExportVersion##Format##Row)                 \
  QEX_LIST_MEMBER(Internal, GetExportVersion##Format, FamilyGetter, GetExportVersion##Format##Row)                 \
  QEX_LIST_MEMBER(Internal, ListExportVersions##Format, FamilyGetter, ListExportVersions##Format##Row)

/// The export length unit of a format: "SetExportUnits", "GetExportUnits" over the length-unit
/// table; `contextTest` runs after the setter's table walk (ModelerContext.h).
#define QEX_EXPORT_UNITS(Format, getDescription, setDescription, contextTest)                                        \
  QEX_LIST_ROW(                                                                                                    \
      struct ExportUnits##Format : GroupOption<&QEXPluginOptions::GetExportUnits, &QexPluginExportUnits::Get##Format, \
                                               &QexPluginExportUnits::Set##Format> {                               \
        static constexpr const char* kHeadText = "Invalid " #Format " export units, expected values : \n";         \
        static constexpr EnumInfoBuilder kTable = &MakeLengthUnitEnumInfo;                                         \
        static void AfterWalk(const QEXPluginOptions& options) { contextTest(options); }                           \
      };                                                                                                           \
      struct SetExportUnits##Format##Row : EnumOptionSetterRow<ExportUnits##Format, UnitsArgument>, UnitsTexts {   \
        static constexpr FamilyTexts kTexts{"SetExportUnits", setDescription, L"units have been set."};            \
      };                                                                                                           \
      struct GetExportUnits##Format##Row : EnumOptionGetterRow<ExportUnits##Format> {                              \
        static constexpr FamilyTexts kTexts{"GetExportUnits", getDescription, L"export units currently set."};     \
      };) \
  QEX_LIST_MEMBER(Internal, SetExportUnits##Format, FamilySetter, SetExportUnits##Format##Row)                       \
  QEX_LIST_MEMBER(Internal, GetExportUnits##Format, FamilyGetter, GetExportUnits##Format##Row)

/// The save mode of a format: "SetSaveMode", "GetSaveMode" over MakeExportSaveMode<Format>EnumInfo.
#define QEX_EXPORT_SAVE_MODE(Format, getDescription, setDescription)                                                \
  QEX_LIST_ROW(                                                                                                   \
      struct ExportSaveMode##Format                                                                               \
      : GroupOption<&QEXPluginOptions::GetExportSaveMode, &QexPluginExportSaveMode::Get##Format,                  \
                    &QexPluginExportSaveMode::Set##Format> {                                                      \
        static constexpr const char* kHeadText = "Invalid " #Format " save mode, expected values : \n";           \
        static constexpr EnumInfoBuilder kTable = &MakeExportSaveMode##Format##EnumInfo;                          \
      };                                                                                                          \
      struct SetExportSaveMode##Format##Row : EnumOptionSetterRow<ExportSaveMode##Format, ModeArgument>, SaveModeTexts { \
        static constexpr FamilyTexts kTexts{"SetSaveMode", setDescription, L"Save mode have been set."};          \
      };                                                                                                          \
      struct GetExportSaveMode##Format##Row : EnumOptionGetterRow<ExportSaveMode##Format> {                       \
        static constexpr FamilyTexts kTexts{"GetSaveMode", getDescription, L"export save mode currently set."};   \
      };) \
  QEX_LIST_MEMBER(Internal, SetExportSaveMode##Format, FamilySetter, SetExportSaveMode##Format##Row)                \
  QEX_LIST_MEMBER(Internal, GetExportSaveMode##Format, FamilyGetter, GetExportSaveMode##Format##Row)
