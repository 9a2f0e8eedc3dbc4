/*
 * Registration turns a command's four accessor thunks into a local Property bound to that command
 * and passes it on by one of two routes: a named property goes to Register, a return value goes to
 * the command's reflection info under the fixed name returnValue. Two gates stand before that. The
 * member type T is tested when the template is instantiated, and the strong type TypeT is asked
 * through GetInstance at run time. A mismatch in the second throws before the property is built,
 * so nothing is registered for it.
 */
#pragma once
/// The bodies of CommandBase's four property registration functions. Each first checks the form
/// it serves against the strong type itself: a strong type that passes its values otherwise is
/// an error in the command's declaration and stops its construction.
#include <stdexcept>
#include <string>
#include <utility>

#include "ZOLCommandsInfra/CommandBase.h"
#include "framework/Property.h"
#include "framework/ScriptEngineForm.h"

namespace Tarv::Qex::detail {

// Silent when the two flags agree. The message names the form that the registration declared, not
// the one the strong type reports: typeIsPrimitive false with declaredPrimitive true ends in "as a
// primitive type."
inline void CheckPropertyKind(bool typeIsPrimitive, bool declaredPrimitive, const std::string& name,
                              const CommandBase& command) {
  if (typeIsPrimitive == declaredPrimitive) return;
  throw std::logic_error("You have incorrectly defined a property (" + name + ") of strong command (" +
                         command.GetName() +
                         (declaredPrimitive ? ") as a primitive type." : ") as a non-primitive type."));
}

// Takes no name to report, since both callers register under the same fixed name; the command's
// name alone tells where the wrong declaration is.
inline void CheckReturnValueKind(bool typeIsPrimitive, bool declaredPrimitive, const CommandBase& command) {
  if (typeIsPrimitive == declaredPrimitive) return;
  throw std::logic_error(std::string("You have incorrectly defined the return property ") + " of strong command (" +
                         command.GetName() +
                         (declaredPrimitive ? ") as a primitive type." : ") as a non-primitive type."));
}

}  // namespace Tarv::Qex::detail

// The primitive functions serve bool, int and double and nothing else; a registration calls the
// one its member's type fixes (CommandProperties.h), so that the accessors have that form.

template <class T, class TypeT>
void CommandBase::RegisterPrimitiveProperty(const std::string& name, const std::wstring& description,
                                            const std::wstring& detailedDescription, PropertyBase::InOutType direction,
                                            PropertyBase::ArgRequirement requirement,
                                            void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                            void (*setES)(std::shared_ptr<CommandBase>*, T),
                                            T (*getES)(const std::shared_ptr<CommandBase>*)) {
  // The ES thunks here take and return T by value, which matches ESSetArg and ESGetResult only for
  // these three types. With T = std::wstring the instantiation stops here with a readable message.
  static_assert(Tarv::Qex::detail::kIsESPrimitive<T>, "the primitive registration serves bool, int and double");
  Tarv::Qex::detail::CheckPropertyKind(TypeT::GetInstance().IsESPrimitive(), true, name, *this);
  // The property is a local that ends with this call, so nothing may keep its address afterwards.
  const Property<T, TypeT> property(name, description, detailedDescription, direction, requirement, this, set, get,
                                    setES, getES);
  Register(property);
}

// Differs from the primitive form in the two ES thunks: the setter takes a constant reference, and
// the getter returns a pointer to a new object that the caller owns.
template <class T, class TypeT>
void CommandBase::RegisterNonPrimitiveProperty(const std::string& name, const std::wstring& description,
                                               const std::wstring& detailedDescription,
                                               PropertyBase::InOutType direction,
                                               PropertyBase::ArgRequirement requirement,
                                               void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                               void (*setES)(std::shared_ptr<CommandBase>*, const T&),
                                               T* (*getES)(const std::shared_ptr<CommandBase>*)) {
  static_assert(!Tarv::Qex::detail::kIsESPrimitive<T>,
                "the non-primitive registration serves every type but bool, int and double");
  // Still needed after the static_assert, because TypeT is a separate template argument: T =
  // std::wstring paired with a strong type that reports itself primitive compiles, and is caught
  // only here.
  Tarv::Qex::detail::CheckPropertyKind(TypeT::GetInstance().IsESPrimitive(), false, name, *this);
  const Property<T, TypeT> property(name, description, detailedDescription, direction, requirement, this, set, get,
                                    setES, getES);
  Register(property);
}

// Asks for no name, direction or requirement, because a return value has them fixed: returnValue,
// Out and Required.
template <class T, class TypeT>
void CommandBase::RegisterPrimitiveReturnValue(const std::wstring& description, const std::wstring& detailedDescription,
                                               void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                               void (*setES)(std::shared_ptr<CommandBase>*, T),
                                               T (*getES)(const std::shared_ptr<CommandBase>*)) {
  static_assert(Tarv::Qex::detail::kIsESPrimitive<T>, "the primitive registration serves bool, int and double");
  Tarv::Qex::detail::CheckReturnValueKind(TypeT::GetInstance().IsESPrimitive(), true, *this);
  const Property<T, TypeT> property("returnValue", description, detailedDescription, CommandBase::Out,
                                    CommandBase::Required, this, set, get, setES, getES);
  // Goes straight to the reflection info instead of through Register, which serves the named
  // properties.
  GetReflectionInfo().RegisterReturnValue(property);
}

template <class T, class TypeT>
void CommandBase::RegisterNonPrimitiveReturnValue(const std::wstring& description,
                                                  const std::wstring& detailedDescription,
                                                  void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                                  void (*setES)(std::shared_ptr<CommandBase>*, const T&),
                                                  T* (*getES)(const std::shared_ptr<CommandBase>*)) {
  static_assert(!Tarv::Qex::detail::kIsESPrimitive<T>,
                "the non-primitive registration serves every type but bool, int and double");
  // Passes false as the declared form, so a strong type that reports itself primitive throws with
  // "as a non-primitive type."
  Tarv::Qex::detail::CheckReturnValueKind(TypeT::GetInstance().IsESPrimitive(), false, *this);
  const Property<T, TypeT> property("returnValue", description, detailedDescription, CommandBase::Out,
                                    CommandBase::Required, this, set, get, setES, getES);
  GetReflectionInfo().RegisterReturnValue(property);
}
