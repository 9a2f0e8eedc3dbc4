#pragma once
/// Declares one command class of a family whose anatomy comes from a class template: the
/// template registers the reflection information and runs the command; the class adds its
/// factory, its constructor (private, reached through the factory), its destructor and its
/// size, defined out of line with QEX_DEFINE_FAMILY_COMMAND in the family's source.
///
/// Each class is its template's only user (the template takes the class as its first
/// argument), so that the accessor thunks, which test for the declaring class, refuse every
/// other command of the family.
#include <cstdint>

#include "framework/Export.h"
#include "framework/ExportedCommand.h"

#define QEX_FAMILY_COMMAND_BODY(Class)                   \
  QEX_COMMAND_ALLOCATION(Class)                          \
  static CommandBase* CreateCommandObject();             \
  ~Class() override;                                     \
                                                         \
 private:                                                \
  Class();                                               \
  std::uint64_t SizeOfImpl() const override;

/// class Class final : public FamilyTemplate<Class, Row>
#define QEX_FAMILY_COMMAND(Class, ...) \
  class Class final : public __VA_ARGS__ { QEX_FAMILY_COMMAND_BODY(Class) }

/// class Class final : public Template<Class, Row>, for a template whose members are defined out
/// of line, in a header that only the family's source includes: the instantiation is declared
/// here, so that no other source instantiates it, and defined with QEX_DEFINE_FAMILY_INSTANCE.
#define QEX_OUT_OF_LINE_FAMILY_COMMAND(Class, Template, ...)     \
  class Class;                                                   \
  extern template class Template<Class, __VA_ARGS__>;            \
  class Class final : public Template<Class, __VA_ARGS__> { QEX_FAMILY_COMMAND_BODY(Class) }

/// The same, for a class that the library exports with all its members, those of its template
/// instantiation included: inline members would be exported neither by MinGW nor under
/// -fvisibility-inlines-hidden, so the template defines them out of line.
#define QEX_EXPORTED_FAMILY_COMMAND(Class, Template, ...)        \
  class Class;                                                   \
  extern template class QEX_EXPORT Template<Class, __VA_ARGS__>; \
  class QEX_EXPORT Class final : public Template<Class, __VA_ARGS__> { QEX_FAMILY_COMMAND_BODY(Class) }

/// The head of the out-of-line members of a family template, as QEX_DEFINE_PROPERTY_MEMBERS
/// takes it.
#define QEX_FAMILY_TEMPLATE_HEAD template <class Derived, class Row>

/// The accessors and thunks of a property that a family template declares with
/// QEX_EXPORTED_PROPERTY, in the header of the template's out-of-line members.
#define QEX_DEFINE_FAMILY_PROPERTY(Template, T, Name, member) \
  QEX_DEFINE_PROPERTY_MEMBERS(QEX_FAMILY_TEMPLATE_HEAD, T, Name, member, Template<Derived, Row>)

/// The out-of-line members of a family class, in the family's source.
#define QEX_DEFINE_FAMILY_COMMAND(Class)                                 \
  CommandBase* Class::CreateCommandObject() { return new Class(); }      \
  Class::Class() = default;                                              \
  Class::~Class() = default;                                             \
  std::uint64_t Class::SizeOfImpl() const { return sizeof(Class); }

/// The same for a class of QEX_OUT_OF_LINE_FAMILY_COMMAND or QEX_EXPORTED_FAMILY_COMMAND, with
/// the instantiation of its template (which the exported classes' declaration exports), after
/// the template's member definitions.
#define QEX_DEFINE_FAMILY_INSTANCE(Class, Template, ...) \
  template class Template<Class, __VA_ARGS__>;           \
  QEX_DEFINE_FAMILY_COMMAND(Class)
