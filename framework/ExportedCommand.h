#pragma once
/// The anatomy of an exported command class with every member defined out of line, so that the
/// library exports all of them on every platform (MinGW exports no inline member of an exported
/// class). The same members as QEX_COMMAND declares, for a property list (CommandProperties.h):
///
///   class QEX_EXPORT GetModeler : public QEXCommandBase {
///     QEX_EXPORTED_COMMAND(GetModeler, QEX_GET_MODELER_PROPERTIES)
///   };
///   // in the source:
///   QEX_DEFINE_EXPORTED_COMMAND(GetModeler, QEX_GET_MODELER_PROPERTIES)
#include <cstdint>

#include "framework/CommandAllocation.h"
#include "framework/CommandDeclaration.h"
#include "framework/CommandProperties.h"

/// The factory, the private constructor (which registers the reflection information), the
/// destructor, the private overrides and the members of the property list. The class defines
/// RegisterReflectionInfo() and RunImpl(). Its factory only constructs it
/// (QEX_DEFINE_EXPORTED_COMMAND's does): CreateCommand makes the command with its shared count in
/// one allocation instead of calling it.
#define QEX_EXPORTED_COMMAND(Class, Properties)       \
  QEX_EXPORTED_COMMAND_RUN_BY_BASE(Class, Properties) \
  void RunImpl() override;

/// The same for a command whose base class implements RunImpl(): it defines only
/// RegisterReflectionInfo() and the operations that its base's run calls.
#define QEX_EXPORTED_COMMAND_RUN_BY_BASE(Class, Properties) \
  QEX_COMMAND_ALLOCATION(Class)                             \
  static CommandBase* CreateCommandObject();                \
  ~Class() override;                                        \
                                                            \
 private:                                                   \
  Class();                                                  \
  void RegisterReflectionInfo();                            \
  std::uint64_t SizeOfImpl() const override;                \
  QEX_EXPORTED_PROPERTIES(Class, Properties)                \
                                                            \
 private:

/// Their definitions, one command per source.
#define QEX_DEFINE_EXPORTED_COMMAND(Class, Properties)              \
  CommandBase* Class::CreateCommandObject() { return new Class(); } \
  Class::Class() { RegisterReflectionInfo(); }                      \
  Class::~Class() = default;                                        \
  std::uint64_t Class::SizeOfImpl() const { return sizeof(Class); } \
  QEX_DEFINE_EXPORTED_PROPERTIES(Class, Properties)
