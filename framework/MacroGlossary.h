#pragma once
/// The QEX_* macros in a line each, by what they are for; the header that defines each says
/// more. Nothing to include: a map for the reader.
///
/// A command of its own (CommandDeclaration.h, ExportedCommand.h)
///   QEX_COMMAND(Class)                     the anatomy: factory, private constructor, overrides
///   QEX_PROPERTY(Class, T, Name, member)   a property: member, Set/Get<Name>, its four thunks
///   QEX_REGISTER_ARGUMENT(Kind, TypeT, Name, scriptName, description, detailed, requirement)
///                                          registers an argument property in RegisterReflectionInfo
///   QEX_REGISTER_RESULT(Kind, TypeT, description, detailed)
///                                          registers the result "returnValue"
///   QEX_EXPORTED_COMMAND(Class), QEX_EXPORTED_PROPERTY(Class, T, Name, member)
///                                          the same for an exported class, declared only
///   QEX_EXPORTED_COMMAND_RUN_BY_BASE(Class)  an exported command whose base runs it
///   QEX_DEFINE_EXPORTED_COMMAND(Class), QEX_DEFINE_EXPORTED_PROPERTY(Class, T, Name, member)
///                                          their out-of-line definitions, in the source
///   QEX_DEFINE_PROPERTY_MEMBERS(Head, T, Name, member, Class...)
///                                          the same definitions for a class template's member
///   QEX_EXPORT                             what the library exports by name (Export.h)
///
/// Underneath (AccessorThunks.h, CommandAllocation.h, CommandDeclaration.h)
///   QEX_ACCESSOR_THUNKS(Class, Name, T)    the four static thunks of a property
///   QEX_OWN_SETTER(Name), QEX_OWN_GETTER(Name)
///                                          the plain pair a command hands its own registration
///   QEX_MEMBER_TAKE(Class, T, Name, member)  how a finished command's result is moved out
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
