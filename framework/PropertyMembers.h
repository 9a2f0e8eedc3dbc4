#pragma once
/// The members of one command property: the member, its accessors Set<Name>/Get<Name> (the
/// setter takes bool, int and double by value, other types by constant reference) and its four
/// thunks, in the three forms a class needs: defined in the class (QEX_PROPERTY), declared in
/// an exported class (QEX_EXPORTED_PROPERTY) and defined out of line in its source
/// (QEX_DEFINE_EXPORTED_PROPERTY, QEX_DEFINE_PROPERTY_MEMBERS), since MinGW exports no inline
/// member of an exported class. An initialiser may follow the first two:
/// QEX_PROPERTY(C, int, Level, level_) = 0;
#include <memory>

#include "ZOLCommandsInfra/CommandBase.h"
#include "framework/AccessorThunks.h"
#include "framework/ScriptEngineForm.h"

#define QEX_PROPERTY(Class, T, Name, member)                                 \
 public:                                                                     \
  void Set##Name(::Tarv::Qex::detail::ESSetArg<T> value) { member = value; } \
  T Get##Name() const { return member; }                                     \
  QEX_ACCESSOR_THUNKS(Class, Name, T)                                        \
                                                                             \
 private:                                                                    \
  T member

/// Declared only; Class is the declaring class.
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
