#pragma once
/// The bodies of CommandBase's four property registration functions, and PropertyRegistrar,
/// which chooses among them by the member's type. Each body first checks the form it serves
/// against the strong type itself: a strong type that passes its values otherwise is an error
/// in the command's declaration and stops its construction.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "ZOLCommandsInfra/CommandBase.h"
#include "framework/HeldType.h"
#include "framework/Property.h"
#include "framework/ScriptEngineForm.h"

namespace Tarv::Qex::detail {

inline void CheckPropertyKind(bool typeIsPrimitive, bool declaredPrimitive, const std::string& name,
                              const CommandBase& command) {
  if (typeIsPrimitive == declaredPrimitive) return;
  throw std::logic_error("You have incorrectly defined a property (" + name + ") of strong command (" +
                         command.GetName() +
                         (declaredPrimitive ? ") as a primitive type." : ") as a non-primitive type."));
}

inline void CheckReturnValueKind(bool typeIsPrimitive, bool declaredPrimitive, const CommandBase& command) {
  if (typeIsPrimitive == declaredPrimitive) return;
  throw std::logic_error(std::string("You have incorrectly defined the return property ") + " of strong command (" +
                         command.GetName() +
                         (declaredPrimitive ? ") as a primitive type." : ") as a non-primitive type."));
}

}  // namespace Tarv::Qex::detail

// The primitive functions serve bool, int and double and nothing else; PropertyRegistrar, below,
// calls each for the types it serves, so that the accessors always have the property's form.

template <class T, class TypeT>
void CommandBase::RegisterPrimitiveProperty(const std::string& name, const std::wstring& description,
                                            const std::wstring& detailedDescription, PropertyBase::InOutType direction,
                                            PropertyBase::ArgRequirement requirement,
                                            void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                            void (*setES)(std::shared_ptr<CommandBase>*, T),
                                            T (*getES)(const std::shared_ptr<CommandBase>*)) {
  static_assert(Tarv::Qex::detail::kIsESPrimitive<T>, "the primitive registration serves bool, int and double");
  Tarv::Qex::detail::CheckPropertyKind(TypeT::GetInstance().IsESPrimitive(), true, name, *this);
  const Property<T, TypeT> property(name, description, detailedDescription, direction, requirement, this, set, get,
                                    setES, getES);
  Register(property);
}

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
  Tarv::Qex::detail::CheckPropertyKind(TypeT::GetInstance().IsESPrimitive(), false, name, *this);
  const Property<T, TypeT> property(name, description, detailedDescription, direction, requirement, this, set, get,
                                    setES, getES);
  Register(property);
}

template <class T, class TypeT>
void CommandBase::RegisterPrimitiveReturnValue(const std::wstring& description, const std::wstring& detailedDescription,
                                               void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                               void (*setES)(std::shared_ptr<CommandBase>*, T),
                                               T (*getES)(const std::shared_ptr<CommandBase>*)) {
  static_assert(Tarv::Qex::detail::kIsESPrimitive<T>, "the primitive registration serves bool, int and double");
  Tarv::Qex::detail::CheckReturnValueKind(TypeT::GetInstance().IsESPrimitive(), true, *this);
  const Property<T, TypeT> property("returnValue", description, detailedDescription, CommandBase::Out,
                                    CommandBase::Required, this, set, get, setES, getES);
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
  Tarv::Qex::detail::CheckReturnValueKind(TypeT::GetInstance().IsESPrimitive(), false, *this);
  const Property<T, TypeT> property("returnValue", description, detailedDescription, CommandBase::Out,
                                    CommandBase::Required, this, set, get, setES, getES);
  GetReflectionInfo().RegisterReturnValue(property);
}

namespace Tarv::Qex::detail {

/// Registers a property in the form that its member type T fixes (ScriptEngineForm.h): through
/// the primitive functions for bool, int and double, through the non-primitive ones for every
/// other type. A class derived from CommandBase only to reach its protected registration
/// functions; never made. After their bodies, so that its instantiations take theirs.
class PropertyRegistrar : public CommandBase {
 public:
  template <class T, class TypeT>
  static void Argument(CommandBase& command, const std::string& name, const std::wstring& description,
                       const std::wstring& detailedDescription, PropertyBase::ArgRequirement requirement,
                       void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*), ESSetFunction<T> setES,
                       ESGetFunction<T> getES) {
    // A member of another type than TypeT holds is refused where the property is declared;
    // nothing more is said of it here.
    if constexpr (kIsStrongType<TypeT> && std::is_same_v<T, HeldTypeOf<TypeT>>) {
      if constexpr (kIsESPrimitive<T>) {
        auto registration = &PropertyRegistrar::RegisterPrimitiveProperty<T, TypeT>;
        (command.*registration)(name, description, detailedDescription, CommandBase::In, requirement, set, get, setES,
                                getES);
      } else {
        auto registration = &PropertyRegistrar::RegisterNonPrimitiveProperty<T, TypeT>;
        (command.*registration)(name, description, detailedDescription, CommandBase::In, requirement, set, get, setES,
                                getES);
      }
    }
  }

  template <class T, class TypeT>
  static void Result(CommandBase& command, const std::wstring& description, const std::wstring& detailedDescription,
                     void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*), ESSetFunction<T> setES,
                     ESGetFunction<T> getES) {
    if constexpr (kIsStrongType<TypeT> && std::is_same_v<T, HeldTypeOf<TypeT>>) {
      if constexpr (kIsESPrimitive<T>) {
        auto registration = &PropertyRegistrar::RegisterPrimitiveReturnValue<T, TypeT>;
        (command.*registration)(description, detailedDescription, set, get, setES, getES);
      } else {
        auto registration = &PropertyRegistrar::RegisterNonPrimitiveReturnValue<T, TypeT>;
        (command.*registration)(description, detailedDescription, set, get, setES, getES);
      }
    }
  }
};

}  // namespace Tarv::Qex::detail
