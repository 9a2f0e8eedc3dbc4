#pragma once
/// The bodies of CommandBase's four property registration functions. Each first checks the
/// command's choice of primitive or non-primitive form against the strong type itself: a
/// mismatch is an error in the command's declaration and stops its construction. The property
/// implementation is made in the command's reflection storage; it refers to the descriptions.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "ZOLCommandsInfra/CommandBase.h"
#include "framework/Property.h"

namespace Tarv::Qex::detail {

inline void CheckPropertyKind(bool typeIsPrimitive, bool declaredPrimitive, std::string_view name,
                              const CommandBase& command) {
  if (typeIsPrimitive == declaredPrimitive) return;
  throw std::logic_error("You have incorrectly defined a property (" + std::string(name) + ") of strong command (" +
                         command.GetName() +
                         (declaredPrimitive ? ") as a primitive type." : ") as a non-primitive type."));
}

inline void CheckReturnValueKind(bool typeIsPrimitive, bool declaredPrimitive, const CommandBase& command) {
  if (typeIsPrimitive == declaredPrimitive) return;
  throw std::logic_error(std::string("You have incorrectly defined the return property ") + " of strong command (" +
                         command.GetName() +
                         (declaredPrimitive ? ") as a primitive type." : ") as a non-primitive type."));
}

/// The property of `command` over its reflection storage. The descriptions are the literals of
/// the command's declaration (or the host's empty text), which outlive every command, so the
/// property refers to them.
template <class T, class TypeT, class Set, class Get, class SetES, class GetES>
Property<T, TypeT> MakeStoredProperty(CommandBase& command, std::string_view name, std::wstring_view description,
                                      std::wstring_view detailedDescription, PropertyBase::InOutType direction,
                                      PropertyBase::ArgRequirement requirement, Set set, Get get, SetES setES,
                                      GetES getES) {
  return Property<T, TypeT>(ReferTexts(), command.GetReflectionInfo().GetStorage(), name, description,
                            detailedDescription, direction, requirement, &command, set, get, setES, getES);
}

}  // namespace Tarv::Qex::detail

template <class T, class TypeT>
void CommandBase::RegisterPrimitiveProperty(std::string_view name, std::wstring_view description,
                                            std::wstring_view detailedDescription, PropertyBase::InOutType direction,
                                            PropertyBase::ArgRequirement requirement,
                                            void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                            void (*setES)(std::shared_ptr<CommandBase>*, T),
                                            T (*getES)(const std::shared_ptr<CommandBase>*)) {
  Tarv::Qex::detail::CheckPropertyKind(TypeT::GetInstance().IsESPrimitive(), true, name, *this);
  Register(Tarv::Qex::detail::MakeStoredProperty<T, TypeT>(*this, name, description, detailedDescription, direction,
                                                           requirement, set, get, setES, getES));
}

template <class T, class TypeT>
void CommandBase::RegisterNonPrimitiveProperty(std::string_view name, std::wstring_view description,
                                               std::wstring_view detailedDescription, PropertyBase::InOutType direction,
                                               PropertyBase::ArgRequirement requirement,
                                               void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                               void (*setES)(std::shared_ptr<CommandBase>*, const T&),
                                               T* (*getES)(const std::shared_ptr<CommandBase>*)) {
  Tarv::Qex::detail::CheckPropertyKind(TypeT::GetInstance().IsESPrimitive(), false, name, *this);
  Register(Tarv::Qex::detail::MakeStoredProperty<T, TypeT>(*this, name, description, detailedDescription, direction,
                                                           requirement, set, get, setES, getES));
}

template <class T, class TypeT>
void CommandBase::RegisterPrimitiveReturnValue(std::wstring_view description, std::wstring_view detailedDescription,
                                               void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                               void (*setES)(std::shared_ptr<CommandBase>*, T),
                                               T (*getES)(const std::shared_ptr<CommandBase>*)) {
  Tarv::Qex::detail::CheckReturnValueKind(TypeT::GetInstance().IsESPrimitive(), true, *this);
  GetReflectionInfo().RegisterReturnValue(Tarv::Qex::detail::MakeStoredProperty<T, TypeT>(
      *this, PropertyManager::GetReturnValueName(), description, detailedDescription, CommandBase::Out,
      CommandBase::Required, set, get, setES, getES));
}

template <class T, class TypeT>
void CommandBase::RegisterNonPrimitiveReturnValue(std::wstring_view description, std::wstring_view detailedDescription,
                                                  void (*set)(CommandBase*, const T&), T (*get)(const CommandBase*),
                                                  void (*setES)(std::shared_ptr<CommandBase>*, const T&),
                                                  T* (*getES)(const std::shared_ptr<CommandBase>*)) {
  Tarv::Qex::detail::CheckReturnValueKind(TypeT::GetInstance().IsESPrimitive(), false, *this);
  GetReflectionInfo().RegisterReturnValue(Tarv::Qex::detail::MakeStoredProperty<T, TypeT>(
      *this, PropertyManager::GetReturnValueName(), description, detailedDescription, CommandBase::Out,
      CommandBase::Required, set, get, setES, getES));
}
