#pragma once
/// The row kinds of ModelerFormats.def (framework/FamilyListBegin.h). Macros only: the list is
/// read by the compiler's preprocessor alone too, for the export rules.

/// A modeler representation: its module "QEX_Policy_Modeler_<Format>_Options_Commands" with the
/// short name <Format>, holding the commands of the option rows that follow.
#define QEX_MODELER_FORMAT(Format, description, ...) QEX_LIST_MODULE(Modeler, Format, description, #Format, __VA_ARGS__)

/// The length unit of a modeler's in-memory representation: "SetModelerUnits", "GetModelerUnits"
/// over the length-unit table; `contextTest` runs before the setter looks at its argument.
#define QEX_MODELER_UNITS(Format, getDescription, setDescription, contextTest)                                      \
  QEX_LIST_ROW(                                                                                                   \
      struct ModelerUnits##Format : GroupOption<&QEXPluginOptions::GetModelerUnits, &QexPluginModelerUnits::Get##Format, \
                                                &QexPluginModelerUnits::Set##Format> {                            \
        static constexpr const char* kHeadText = "Invalid " #Format " modeler units, expected values : \n";       \
        static constexpr EnumInfoBuilder kTable = &MakeLengthUnitEnumInfo;                                        \
        static void BeforeWalk(const QEXPluginOptions& options) { contextTest(options); }                         \
      };                                                                                                          \
      struct SetModelerUnits##Format##Row : EnumOptionSetterRow<ModelerUnits##Format, UnitsArgument>, UnitsTexts { \
        static constexpr FamilyTexts kTexts{"SetModelerUnits", setDescription, L"units have been set."};          \
      };                                                                                                          \
      struct GetModelerUnits##Format##Row : EnumOptionGetterRow<ModelerUnits##Format> {                           \
        static constexpr FamilyTexts kTexts{"GetModelerUnits", getDescription, L"modeler units currently set."};  \
      };) \
  QEX_LIST_MEMBER(Internal, SetModelerUnits##Format, FamilySetter, SetModelerUnits##Format##Row)                    \
  QEX_LIST_MEMBER(Internal, GetModelerUnits##Format, FamilyGetter, GetModelerUnits##Format##Row)
