#pragma once
/// The row kinds of ImportFormats.def (framework/FamilyListBegin.h). Macros only: the list is
/// read by the compiler's preprocessor alone too, for the export rules. An option row takes the
/// format and the option's names, then the texts in the order the members register them: the
/// setter's, its argument's, the getter's.

/// A source format with boolean options: its module "QEX_Policy_Import_<Format>_Options_Commands"
/// with the short name <Format>, holding the commands of the QEX_IMPORT_FLAG rows that follow.
#define QEX_IMPORT_FLAGS(Format, description, ...) QEX_LIST_MODULE(Import, Format, description, #Format, __VA_ARGS__)

/// One boolean option of a source format's group (QEXPluginOptions::GetImport<Format>): the
/// exported commands SetImport<Format><Member> ("Set<Option>", argument "setflag") and
/// GetImport<Format><Member> ("Get<Option>"), over the group's Set<Option> and Get<Option>.
#define QEX_IMPORT_FLAG(Format, Member, Option, setDescription, flagDescription, getDescription)                   \
  QEX_LIST_ROW(                                                                                                  \
      using Import##Format##Member##Flag = ImportFlag<&QEXPluginOptions::GetImport##Format,                      \
                                                      &QexPluginImport##Format::Get##Option,                     \
                                                      &QexPluginImport##Format::Set##Option>;                    \
      struct SetImport##Format##Member##Row : FlagSetterRow<Import##Format##Member##Flag> {                      \
        static constexpr FamilyTexts kTexts{"Set" #Option, setDescription, L"Current Mode."};                    \
        static constexpr ArgumentTexts kArgument{"setflag", flagDescription, nullptr, CommandBase::Required, true}; \
      };                                                                                                         \
      struct GetImport##Format##Member##Row : FlagGetterRow<Import##Format##Member##Flag> {                      \
        static constexpr FamilyTexts kTexts{"Get" #Option, getDescription, L"On or Off."};                       \
      };) \
  QEX_LIST_MEMBER(Exported, SetImport##Format##Member, FamilySetter, SetImport##Format##Member##Row)               \
  QEX_LIST_MEMBER(Exported, GetImport##Format##Member, FamilyGetter, GetImport##Format##Member##Row)

/// A source format with alternate search paths (QEXPluginOptions::GetImport<Format>): its module
/// "QEX_Policy_Import_<Abbrev>_Options_Commands" holding the exported commands
/// SetImport<Format>PsPaths ("SetPaths") and GetImport<Format>PsPaths ("GetPaths").
#define QEX_IMPORT_PATHS(Format, Abbrev, description, shortName)                             \
  QEX_LIST_MODULE(Import, Abbrev, description, shortName,                                    \
                  QEX_LIST_MEMBER(Exported, SetImport##Format##PsPaths, FamilySetter,        \
                                  SearchPathSetterRow<&QEXPluginOptions::GetImport##Format>) \
                      QEX_LIST_MEMBER(Exported, GetImport##Format##PsPaths, FamilyGetter,    \
                                      SearchPathGetterRow<&QEXPluginOptions::GetImport##Format>))
