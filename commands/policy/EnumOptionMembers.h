#pragma once
/// The skeleton of the enumerated-option row kinds (ExportFormatRows.h, ModelerFormatRows.h).
/// Macros only: the lists are read by the compiler's preprocessor alone too, for the export
/// rules.

/// One enumerated option of a format, read and written through the group `Group` of the option
/// singleton (QEXPluginOptions::Get<Group>, then the group's Get<Format> and Set<Format>): the
/// option <Group><Format> over the table `table`, whose refusal starts "Invalid <Format> <what>,
/// expected values : \n"; the setter Set<Group><Format> and the getter Get<Group><Format>, not
/// exported, with the script names and result texts of `Texts` (EnumOptionRows.h).
/// `testBeforeWalk` and `testAfterWalk` are the setter's tests before it looks at its argument
/// and after its table walk (ModelerContext.h); what follows are further statics of the option.
#define QEX_ENUM_OPTION(Group, Format, what, Texts, table, testBeforeWalk, testAfterWalk, setDescription,       \
                        getDescription, ...)                                                                    \
  QEX_LIST_ROW(                                                                                               \
      struct Group##Format : GroupOption<&QEXPluginOptions::Get##Group, &QexPlugin##Group::Get##Format,        \
                                         &QexPlugin##Group::Set##Format> {                                     \
        static constexpr const char* kHeadText = "Invalid " #Format " " what ", expected values : \n";       \
        static constexpr EnumInfoBuilder kTable = table;                                                      \
        static void BeforeWalk(const QEXPluginOptions& options) { testBeforeWalk(options); }                  \
        static void AfterWalk(const QEXPluginOptions& options) { testAfterWalk(options); }                    \
        __VA_ARGS__                                                                                           \
      };                                                                                                      \
      struct Set##Group##Format##Row : EnumOptionSetterRow<Group##Format, Texts> {                            \
        static constexpr FamilyTexts kTexts{Texts::kSetName, setDescription, Texts::kSetResult};              \
      };                                                                                                      \
      struct Get##Group##Format##Row : EnumOptionGetterRow<Group##Format> {                                   \
        static constexpr FamilyTexts kTexts{Texts::kGetName, getDescription, Texts::kGetResult};              \
      };) \
  QEX_LIST_MEMBER(Internal, Set##Group##Format, FamilySetter, Set##Group##Format##Row)                          \
  QEX_LIST_MEMBER(Internal, Get##Group##Format, FamilyGetter, Get##Group##Format##Row)
