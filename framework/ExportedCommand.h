#pragma once
/// The anatomy of an exported command class with every member defined out of line, so that the
/// library exports all of them on every platform (MinGW exports no inline member of an exported
/// class). The same members as QEX_COMMAND and QEX_PROPERTY declare:
///
///   class QEX_EXPORT GetModeler : public QEXCommandBase {
///     QEX_EXPORTED_COMMAND(GetModeler)
///     QEX_EXPORTED_PROPERTY(GetModeler, std::wstring, ReturnValue, returnValue_);
///   };
///   // in the source:
///   QEX_DEFINE_EXPORTED_COMMAND(GetModeler)
///   QEX_DEFINE_EXPORTED_PROPERTY(GetModeler, std::wstring, ReturnValue, returnValue_)
#include <cstdint>
#include <memory>

#include "framework/AccessorThunks.h"
#include "framework/CommandDeclaration.h"

/// The factory, the private constructor (which registers the reflection information), the
/// destructor and the private overrides. The class defines RegisterReflectionInfo() and RunImpl().
/// Its factory only constructs it (QEX_DEFINE_EXPORTED_COMMAND's does): CreateCommand makes the
/// command with its shared count in one allocation instead of calling it.
#define QEX_EXPORTED_COMMAND(Class)       \
  QEX_EXPORTED_COMMAND_RUN_BY_BASE(Class) \
  void RunImpl() override;

/// The same for a command whose base class implements RunImpl(): it defines only
/// RegisterReflectionInfo() and the operations that its base's run calls.
#define QEX_EXPORTED_COMMAND_RUN_BY_BASE(Class) \
  QEX_COMMAND_ALLOCATION(Class)                 \
  static CommandBase* CreateCommandObject();    \
  ~Class() override;                            \
                                                \
 private:                                       \
  Class();                                      \
  void RegisterReflectionInfo();                \
  std::uint64_t SizeOfImpl() const override;

#define QEX_DEFINE_EXPORTED_COMMAND(Class)                          \
  CommandBase* Class::CreateCommandObject() { return new Class(); } \
  Class::Class() { RegisterReflectionInfo(); }                      \
  Class::~Class() = default;                                        \
  std::uint64_t Class::SizeOfImpl() const { return sizeof(Class); }

/// A member of type T, its accessors Set<Name>/Get<Name> and its four thunks, declared only. A
/// default may follow.
#define QEX_EXPORTED_PROPERTY(Class, T, Name, member)                                                            \
 public:                                                                                                         \
  void Set##Name(::Tarv::Qex::detail::ESSetArg<T> value);                                                        \
  T Get##Name() const;                                                                                           \
  static T Get##Name##Static(const CommandBase* command);                                                        \
  static void Set##Name##Static(CommandBase* command, const T& value);                                           \
  static ::Tarv::Qex::detail::ESGetResult<T> Get##Name##StaticES(const std::shared_ptr<CommandBase>* holder);    \
  static void Set##Name##StaticES(std::shared_ptr<CommandBase>* holder, ::Tarv::Qex::detail::ESSetArg<T> value); \
                                                                                                                 \
 private:                                                                                                        \
  T member

/// The definitions, which behave exactly as those of QEX_PROPERTY.
#define QEX_DEFINE_EXPORTED_PROPERTY(Class, T, Name, member) QEX_DEFINE_PROPERTY_MEMBERS(, T, Name, member, Class)

/// The same definitions for a member of a class template: Head is the template head (a macro
/// that expands to it, since it holds commas), the rest the class, e.g.
///   QEX_DEFINE_PROPERTY_MEMBERS(MY_HEAD, bool, ReturnValue, returnValue_, MyTemplate<A, B>)
#define QEX_DEFINE_PROPERTY_MEMBERS(Head, T, Name, member, ...)                                \
  Head void __VA_ARGS__::Set##Name(::Tarv::Qex::detail::ESSetArg<T> value) { member = value; } \
  Head T __VA_ARGS__::Get##Name() const { return member; }                                     \
  Head T __VA_ARGS__::Get##Name##Static(const CommandBase* command) {                          \
    return ::Tarv::Qex::detail::GetStatic<__VA_ARGS__, T>(command, &__VA_ARGS__::Get##Name);   \
  }                                                                                            \
  Head void __VA_ARGS__::Set##Name##Static(CommandBase* command, const T& value) {             \
    ::Tarv::Qex::detail::SetStatic<__VA_ARGS__, T>(command, &__VA_ARGS__::Set##Name, value);   \
  }                                                                                            \
  Head ::Tarv::Qex::detail::ESGetResult<T> __VA_ARGS__::Get##Name##StaticES(                   \
      const std::shared_ptr<CommandBase>* holder) {                                            \
    return ::Tarv::Qex::detail::GetStaticES<T>(holder, &__VA_ARGS__::Get##Name##Static);       \
  }                                                                                            \
  Head void __VA_ARGS__::Set##Name##StaticES(std::shared_ptr<CommandBase>* holder,             \
                                             ::Tarv::Qex::detail::ESSetArg<T> value) {         \
    ::Tarv::Qex::detail::SetStaticES<T>(holder, &__VA_ARGS__::Set##Name##Static, value);       \
  }
