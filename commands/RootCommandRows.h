#pragma once
/// The row kinds of RootCommands.def (framework/FamilyListBegin.h). Macros only: the list is
/// read by the compiler's preprocessor alone too, for the export rules. The script name of a
/// member declared by a row is its class name. Every kind takes the command's export (Exported
/// or Internal) and class first, then what it reads or writes and how, then its texts in the
/// order of their registration: the command's description, its argument's, its result's.

/// A command declared in a header of its own, listed for its place among the registrations;
/// `Exportness` says what its header declares.
#define QEX_ROOT_COMMAND(Exportness, Class) QEX_LIST_COMMAND(Exportness, Class)

/// A family member whose row is a struct of its family's header: Template<Class, Row>.
#define QEX_ROOT_FAMILY_MEMBER(Exportness, Class, Template, Row) QEX_LIST_MEMBER(Exportness, Class, Template, Row)

/// A command without arguments that returns what the loaded product structure says: `read` is
/// an accessor of VizProductStructure or a function (const VizProductStructure&, Result&)
/// (ProductStructureQueryRows.h).
#define QEX_PRODUCT_STRUCTURE_QUERY(Exportness, Class, Result, ResultType, read, description, resultDescription) \
  QEX_LIST_ROW(struct Class##Row                                                                                 \
               : StructureQueryRow<Result, ResultType, read> {                                                   \
                 static constexpr FamilyTexts kTexts{#Class, description, resultDescription};                    \
               };)                                                                                               \
  QEX_LIST_MEMBER(Exportness, Class, FamilyGetter, Class##Row)

/// A command that takes one VizInstance ("instance", required) and returns one property of it:
/// `read` is an accessor of VizPSEntry or a function (const VizPSEntry&, const VizInstanceHolder&,
/// Result&) (InstanceQueryRows.h).
#define QEX_INSTANCE_QUERY(Exportness, Class, Result, ResultType, read, description, argumentDescription, \
                           resultDescription)                                                             \
  QEX_LIST_ROW(struct Class##Row                                                                          \
               : InstanceQueryRow<Result, ResultType, read> {                                             \
                 static constexpr FamilyTexts kTexts{#Class, description, resultDescription};             \
                 static constexpr ArgumentTexts kArgument{"instance", argumentDescription, nullptr,       \
                                                          CommandBase::Required, true};                   \
               };)                                                                                        \
  QEX_LIST_MEMBER(Exportness, Class, FamilyGetter, Class##Row)

/// The getter of a boolean loading option: returns what `Flag` reads (LoadingFlags.h).
#define QEX_LOADING_FLAG_GETTER(Exportness, Class, Flag, description, resultDescription)      \
  QEX_LIST_ROW(struct Class##Row                                                              \
               : FlagGetterRow<Flag> {                                                        \
                 static constexpr FamilyTexts kTexts{#Class, description, resultDescription}; \
               };)                                                                            \
  QEX_LIST_MEMBER(Exportness, Class, FamilyGetter, Class##Row)

/// The setter of a boolean loading option whose argument is "on" (required, default `onDefault`)
/// and whose result is the value written; `afterWrite` reacts to the value. `onDetails` is the
/// argument's detailed description or nullptr.
#define QEX_LOADING_FLAG_SWITCH(Exportness, Class, Flag, onDefault, afterWrite, description, onDescription, onDetails, \
                                resultDescription)                                                                     \
  QEX_LIST_ROW(                                                                                                        \
      struct Class##Row                                                                                                \
      : FlagSwitchRow<Flag, onDefault, afterWrite> {                                                                   \
        static constexpr FamilyTexts kTexts{#Class, description, resultDescription};                                   \
        static constexpr ArgumentTexts kArgument{"on", onDescription, onDetails, CommandBase::Required, true};         \
      };)                                                                                                              \
  QEX_LIST_MEMBER(Exportness, Class, FamilySetter, Class##Row)
