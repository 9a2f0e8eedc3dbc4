#pragma once
/// How a command class is declared: the QEX_* macros by what they are for (the header that
/// defines each says more), which form to use when, and the anatomy of a command of its own.
///
/// A command of its own (this header, CommandProperties.h, ExportedCommand.h)
///   QEX_COMMAND(Class, Properties)         the anatomy: factory, private constructor, overrides,
///                                          and the members of its property list
///   QEX_<COMMAND>_PROPERTIES(ARGUMENT, RESULT)
///                                          its property list, in its header: a row per property,
///                                          ARGUMENT(TypeT, Name, member, initial, requirement,
///                                          scriptName, description[, details]); or
///                                          RESULT(TypeT, description); in the order of their
///                                          registration
///   QEX_EXPORTED_COMMAND(Class, Properties)  the same for an exported class, declared only
///   QEX_EXPORTED_COMMAND_RUN_BY_BASE(Class, Properties)  an exported command whose base runs it
///   QEX_DEFINE_EXPORTED_COMMAND(Class, Properties)  their out-of-line definitions, in the source
///   QEX_PROPERTIES(Class, Properties), QEX_EXPORTED_PROPERTIES(Class, Properties),
///   QEX_DEFINE_EXPORTED_PROPERTIES(Class, Properties)
///                                          the members of a property list alone, for a class of
///                                          another anatomy
///   QEX_REGISTER_PROPERTIES(Properties)    registers them, in RegisterReflectionInfo()
///   QEX_REGISTER_COMMAND_INFO(scriptName, description)  registers the script name and the
///                                          description (KeptText.h)
///   QEX_EXPORT                             what the library exports by name (Export.h)
///
/// Underneath (CommandProperties.h, PropertyMembers.h, AccessorThunks.h, CommandAllocation.h)
///   QEX_PROPERTY(Class, T, Name, member)   a member, Set/Get<Name> and its four thunks, inline
///   QEX_EXPORTED_PROPERTY(Class, T, Name, member), QEX_DEFINE_EXPORTED_PROPERTY(Class, T, Name,
///   member), QEX_DEFINE_PROPERTY_MEMBERS(Head, T, Name, member, Class...)
///                                          the same declared, and defined out of line (for a
///                                          class template's member too)
///   QEX_REGISTER_ARGUMENT(TypeT, Name, scriptName, description, detailed, requirement),
///   QEX_REGISTER_RESULT(TypeT, description, detailed)
///                                          register a property in RegisterReflectionInfo, in the
///                                          form its member's type fixes (QEX_REGISTER_IN_ITS_FORM)
///   QEX_CHECK_MEMBER_TYPE(TypeT, Name), QEX_CHECK_STRONG_TYPE(TypeT, Name)
///                                          the checks of a registration and of a list's row,
///                                          which name the property
///   QEX_DECLARE_ROW_*, QEX_DECLARE_EXPORTED_ROW_*, QEX_DEFINE_ROW_*, QEX_REGISTER_ROW_*,
///   QEX_ROW_MEMBERS                        how the readings of a property list take its rows
///   QEX_KEPT_TEXT(text)                    a registration's text as a string made once
///   QEX_ACCESSOR_THUNKS(Class, Name, T)    the four static thunks of a property
///   QEX_OWN_SETTER(Name), QEX_OWN_GETTER(Name)
///                                          the plain pair a command hands its own registration
///   QEX_COMMAND_ALLOCATION(Class)          the command and its shared count in one allocation
///
/// A family member (FamilyCommand.h, FamilyArgument.h)
///   QEX_FAMILY_ARGUMENT(Tag, T, TypeT, Name, member)
///                                          an argument tag of the family templates
///   QEX_FAMILY_MEMBER(Export, Class, Template, Row)  declares a member: Template<Class, Row>
///   QEX_DEFINE_FAMILY_MEMBER(Class, Template, Row)   its instantiations, in the family's source
///   QEX_FAMILY_MEMBER_BODY(Class), QEX_FAMILY_TEMPLATE_HEAD
///                                          pieces of the two above
///   QEX_EXPORTNESS_Exported, QEX_EXPORTNESS_Internal
///                                          a list's export column as QEX_EXPORT or nothing
///
/// A family list (*.def; FamilyListBegin.h, FamilyListEnd.h)
///   QEX_LIST_MODULE, QEX_LIST_MEMBER, QEX_LIST_ROW, QEX_LIST_COMMAND
///                                          the context macros a reader defines before the list
///   QEX_DECLARING_ROW, QEX_DECLARING_MEMBER, QEX_DEFINING_MEMBER
///                                          the contexts of the header and the source of a family
///   row kinds, one per kind of row: QEX_ROOT_COMMAND, QEX_ROOT_FAMILY_MEMBER,
///     QEX_PRODUCT_STRUCTURE_QUERY, QEX_INSTANCE_QUERY, QEX_LOADING_FLAG_GETTER,
///     QEX_LOADING_FLAG_SWITCH (commands/RootCommandRows.h); QEX_EXPORT_FORMAT,
///     QEX_EXPORT_VERSIONS, QEX_EXPORT_UNITS, QEX_EXPORT_SAVE_MODE (ExportFormatRows.h);
///     QEX_IMPORT_FLAGS, QEX_IMPORT_FLAG, QEX_IMPORT_PATHS (ImportFormatRows.h);
///     QEX_MODELER_FORMAT, QEX_MODELER_UNITS (ModelerFormatRows.h); each list's head names
///     their columns
///   QEX_ENUM_OPTION                        the skeleton of the enumerated-option kinds
///                                          (commands/policy/EnumOptionMembers.h)
///
/// Which form to use when:
///
/// | the command                                             | form                                             |
/// |---------------------------------------------------------|--------------------------------------------------|
/// | a member of a family of twins (one anatomy, other texts | a row of the family's list (*.def, read through  |
/// |  and option): a getter, a setter, a query               |  FamilyListBegin.h), whose kind declares it with |
/// |                                                         |  QEX_FAMILY_MEMBER                               |
/// | a family member that returns one value                  | FamilyGetter (FamilyGetter.h)                    |
/// | a family member that hands its argument on              | FamilySetter (FamilySetter.h)                    |
/// | a family member with a state or a run of its own        | a template on FamilyCommand (FamilyCommand.h)    |
/// | a family argument of a new name                         | QEX_FAMILY_ARGUMENT (FamilyArgument.h)           |
/// | a new format of the export, import or modeler branch    | one line of commands/policy/<Branch>Formats.def  |
/// | a command of its own, not exported                      | a property list and QEX_COMMAND (below)          |
/// | a command of its own that the library exports           | a property list, QEX_EXPORTED_COMMAND and        |
/// |                                                         |  QEX_DEFINE_EXPORTED_COMMAND (ExportedCommand.h) |
/// | an exported command whose base class runs it            | QEX_EXPORTED_COMMAND_RUN_BY_BASE                 |
///
/// A command of its own: its property list, one row per property (CommandProperties.h), and
/// its anatomy, which reads the list:
///
///   #define QEX_GET_BREP_STATISTICS_PROPERTIES(ARGUMENT, RESULT)
///     ARGUMENT(ZOLCommandsNamespace::IntType, ReferenceId, refid_, -1, Optional, "refid", L"...");
///     RESULT(ZOLCommandsNamespace::VectorOfIntType, L"...");
///
///   class GetBREPStatistics : public QEXCommandBase {
///     QEX_COMMAND(GetBREPStatistics, QEX_GET_BREP_STATISTICS_PROPERTIES)
///   };
///
/// and in the source, RegisterReflectionInfo() and RunImpl():
///
///   QEX_REGISTER_COMMAND_INFO("GetBREPStatistics", L"...");
///   QEX_REGISTER_PROPERTIES(QEX_GET_BREP_STATISTICS_PROPERTIES);
///   RegisterArgumentList(*this, {"refid"});
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ZOLCommandsInfra/ArgumentList.h"
#include "ZOLCommandsInfra/CommandBase.h"
#include "framework/CommandAllocation.h"
#include "framework/CommandProperties.h"
#include "framework/KeptText.h"

/// The static factory, the private constructor (members take their defaults first, the
/// reflection information is registered last), the destructor and the private overrides, and
/// the members of the property list `Properties`; the command is made with its shared count in
/// one allocation. The class defines RegisterReflectionInfo() and RunImpl().
#define QEX_COMMAND(Class, Properties)                                \
  QEX_COMMAND_ALLOCATION(Class)                                       \
  static CommandBase* CreateCommandObject() { return new Class(); }   \
  ~Class() override = default;                                        \
                                                                      \
 private:                                                             \
  Class() { RegisterReflectionInfo(); }                               \
  void RegisterReflectionInfo();                                      \
  void RunImpl() override;                                            \
  std::uint64_t SizeOfImpl() const override { return sizeof(Class); } \
  QEX_PROPERTIES(Class, Properties)

namespace Tarv::Qex {

/// Registers one argument list of `names` with an optional conversion function. A friend-free
/// helper: it reaches the protected registration through a derived accessor.
class ArgumentListRegistrar : public CommandBase {
 public:
  static void Register(CommandBase& command, std::initializer_list<std::string_view> names,
                       void (*conversion)(CommandBase*)) {
    ArgumentList list;
    for (const std::string_view name : names) {
      const std::string argument(name);
      list.AddArgument(argument);
    }
    void (CommandBase::*registerList)(ArgumentList&, void (*)(CommandBase*)) = &ArgumentListRegistrar::RegisterArgList;
    (command.*registerList)(list, conversion);
  }
};

inline void RegisterArgumentList(CommandBase& command, std::initializer_list<std::string_view> names,
                                 void (*conversion)(CommandBase*) = nullptr) {
  ArgumentListRegistrar::Register(command, names, conversion);
}

}  // namespace Tarv::Qex
