#pragma once
/// The generator of the four static accessor thunks of a command property. The plain pair
/// (Get<Name>Static, Set<Name>Static) takes a CommandBase pointer, checks it and downcasts it
/// to the declaring class; the script-engine pair (Get<Name>StaticES, Set<Name>StaticES) takes
/// the address of the command's shared pointer and translates what fails inside.
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "ZOLCommandsInfra/CommandBase.h"
#include "framework/ExceptionTranslation.h"
#include "framework/ScriptEngineForm.h"

namespace Tarv::Qex::detail {

template <class Class, class T>
T GetStatic(const CommandBase* command, T (Class::*getter)() const) {
  if (!command) throw std::invalid_argument("null command pointer in get static method");
  const auto* self = dynamic_cast<const Class*>(command);
  if (!self) throw std::invalid_argument("invalid command type pointer in get static method");
  return (self->*getter)();
}

template <class Class, class T>
void SetStatic(CommandBase* command, void (Class::*setter)(ESSetArg<T>), const T& value) {
  if (!command) throw std::invalid_argument("null command pointer in set static method");
  auto* self = dynamic_cast<Class*>(command);
  if (!self) throw std::invalid_argument("invalid command type pointer in set static method");
  (self->*setter)(value);
}

template <class T>
ESGetResult<T> GetStaticES(const std::shared_ptr<CommandBase>* holder, T (*get)(const CommandBase*)) {
  if (!holder) throw std::invalid_argument("null command pointer in get static method");
  return TranslateExceptions([&]() -> ESGetResult<T> {
    if constexpr (kIsESPrimitive<T>) {
      return get(holder->get());
    } else {
      // Storage first, then the copy into it: a failed copy frees the storage and leaves no object.
      void* storage = ::operator new(sizeof(T));
      try {
        return new (storage) T(get(holder->get()));
      } catch (...) {
        ::operator delete(storage);
        throw;
      }
    }
  });
}

template <class T>
void SetStaticES(std::shared_ptr<CommandBase>* holder, void (*set)(CommandBase*, const T&), ESSetArg<T> value) {
  if (!holder) throw std::invalid_argument("null command pointer in set static method");
  TranslateExceptions([&] { set(holder->get(), value); });
}

/// The class of the object that `this` points to in the registering member function.
template <class ThisPointer>
using SelfOf = std::remove_cv_t<std::remove_pointer_t<ThisPointer>>;

}  // namespace Tarv::Qex::detail

/// The plain pair that a property registered from a member function of the command hands its
/// own command: that command is the registering object, of the class that the lambda names, so
/// it reaches the accessors without the checks and the cast of the Static thunks, which serve
/// whatever pointer a caller passes. Each expands to a captureless lambda, converted to the
/// registration's function pointer.
#define QEX_OWN_SETTER(Name)                                                                                  \
  [](CommandBase* command,                                                                                    \
     const decltype(std::declval<const ::Tarv::Qex::detail::SelfOf<decltype(this)>&>().Get##Name())& value) { \
    static_cast<::Tarv::Qex::detail::SelfOf<decltype(this)>*>(command)->Set##Name(value);                     \
  }
#define QEX_OWN_GETTER(Name)                                                                      \
  [](const CommandBase* command) {                                                                \
    return static_cast<const ::Tarv::Qex::detail::SelfOf<decltype(this)>*>(command)->Get##Name(); \
  }

/// Declares, inside class `Class`, the four thunks of the member whose accessors are
/// Get<Name>/Set<Name> and whose type is T.
#define QEX_ACCESSOR_THUNKS(Class, Name, T)                                                                       \
  static T Get##Name##Static(const CommandBase* command) {                                                        \
    return ::Tarv::Qex::detail::GetStatic<Class, T>(command, &Class::Get##Name);                                  \
  }                                                                                                               \
  static void Set##Name##Static(CommandBase* command, const T& value) {                                           \
    ::Tarv::Qex::detail::SetStatic<Class, T>(command, &Class::Set##Name, value);                                  \
  }                                                                                                               \
  static ::Tarv::Qex::detail::ESGetResult<T> Get##Name##StaticES(const std::shared_ptr<CommandBase>* holder) {    \
    return ::Tarv::Qex::detail::GetStaticES<T>(holder, &Class::Get##Name##Static);                                \
  }                                                                                                               \
  static void Set##Name##StaticES(std::shared_ptr<CommandBase>* holder, ::Tarv::Qex::detail::ESSetArg<T> value) { \
    ::Tarv::Qex::detail::SetStaticES<T>(holder, &Class::Set##Name##Static, value);                                \
  }
