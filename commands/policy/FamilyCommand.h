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

#define QEX_FAMILY_COMMAND_BODY(Class)                   \
 public:                                                 \
  static CommandBase* CreateCommandObject();             \
  ~Class() override;                                     \
                                                         \
 private:                                                \
  Class();                                               \
  std::uint64_t SizeOfImpl() const override;

/// class Class final : public FamilyTemplate<Class, Row>
#define QEX_FAMILY_COMMAND(Class, ...) \
  class Class final : public __VA_ARGS__ { QEX_FAMILY_COMMAND_BODY(Class) }

/// The same, for a class that the library exports with all its members.
#define QEX_EXPORTED_FAMILY_COMMAND(Class, ...) \
  class QEX_EXPORT Class final : public __VA_ARGS__ { QEX_FAMILY_COMMAND_BODY(Class) }

/// The out-of-line members of a family class, in the family's source.
#define QEX_DEFINE_FAMILY_COMMAND(Class)                                 \
  CommandBase* Class::CreateCommandObject() { return new Class(); }      \
  Class::Class() = default;                                              \
  Class::~Class() = default;                                             \
  std::uint64_t Class::SizeOfImpl() const { return sizeof(Class); }
