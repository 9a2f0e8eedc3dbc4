#pragma once
/// The property list of a command of its own: one row per property, in the order of their
/// registration, each written once. A list is a macro of the command's header that takes the two
/// row kinds and gives its rows, each ended by a semicolon (the continued lines end in
/// backslashes):
///
///   #define QEX_SET_OPEN_AS_QEX_PROPERTIES(ARGUMENT, RESULT)
///     ARGUMENT(ZOLCommandsNamespace::BoolType, SetFlag, setflag_, false, Required, "setflag",
///              L"true: To always open as QEX, else false");
///     RESULT(ZOLCommandsNamespace::WStringType, L"Success or failure.");
///
///   ARGUMENT(TypeT, Name, member, initial, requirement, scriptName, description[, details])
///       an argument property (direction In) of strong type TypeT: the member `member`, which
///       starts as `initial` ({} for the value-initialised one), with the accessors
///       Set<Name>/Get<Name> and their four thunks; requirement is Required or Optional;
///       details, the detailed description, is the host's empty text when left out
///   RESULT(TypeT, description)
///       the result "returnValue": the member returnValue_, value-initialised, with the
///       accessors SetReturnValue/GetReturnValue and their four thunks
///
/// The member's type is the one TypeT holds (HeldType.h), and the form of its script-engine
/// accessors and of its registration follows from that type (ScriptEngineForm.h): nothing of
/// either is written. The command's anatomy (QEX_COMMAND, QEX_EXPORTED_COMMAND) reads the list
/// for the members; RegisterReflectionInfo() registers them with QEX_REGISTER_PROPERTIES.
#include <string>
#include <type_traits>

#include "ZOLCommandsInfra/CommandBase.h"
#include "framework/AccessorThunks.h"
#include "framework/HeldType.h"
#include "framework/KeptText.h"
#include "framework/PropertyMembers.h"
#include "framework/PropertyRegistration.h"
#include "framework/ScriptEngineForm.h"

namespace Tarv::Qex::detail {

/// Calls `registration` with the form of T (MemberForm) when TypeT is a strong type that holds
/// T; any other pair is refused where the property is declared, and nothing more is said here.
template <class T, class TypeT, class Registration>
void InItsForm(Registration registration) {
  if constexpr (kIsStrongType<TypeT> && std::is_same_v<T, HeldTypeOf<TypeT>>) registration(MemberForm<T>{});
}

/// The description of an argument row, and its detailed description: the host's empty text
/// when the row gives none.
constexpr const wchar_t* DescriptionOf(const wchar_t* description, const wchar_t* = nullptr) { return description; }
inline std::wstring DetailsOf(const wchar_t*, const wchar_t* details = nullptr) {
  return details ? std::wstring(details) : CommandBase::EMPTY_DETAILED_DESCRIPTION;
}

}  // namespace Tarv::Qex::detail

/// Registers an argument property (direction In) whose strong type is TypeT, through the
/// registration function of the form that the member's type fixes. The property reaches the
/// member through QEX_OWN_SETTER and QEX_OWN_GETTER; the host, through the script-engine thunks.
/// Refuses, naming the property, a member of another type than TypeT holds.
#define QEX_REGISTER_ARGUMENT(TypeT, Name, scriptName, description, detailed, requirement)               \
  QEX_CHECK_MEMBER_TYPE(TypeT, Name);                                                                    \
  QEX_REGISTER_IN_ITS_FORM(TypeT, Name, Property, QEX_KEPT_TEXT(scriptName), QEX_KEPT_TEXT(description), \
                           QEX_KEPT_TEXT(detailed), CommandBase::In, requirement)

/// Registers the result "returnValue" through the ReturnValue accessors, as above.
#define QEX_REGISTER_RESULT(TypeT, description, detailed) \
  QEX_CHECK_MEMBER_TYPE(TypeT, ReturnValue);              \
  QEX_REGISTER_IN_ITS_FORM(TypeT, ReturnValue, ReturnValue, QEX_KEPT_TEXT(description), QEX_KEPT_TEXT(detailed))

/// Calls CommandBase's Register(Non)Primitive<Kind> with `...` and the four accessors. The call
/// is made in a generic lambda of the registering member, which reaches the protected functions
/// as that member does, and whose branch of the other form is never compiled.
#define QEX_REGISTER_IN_ITS_FORM(TypeT, Name, Kind, ...)                                                        \
  ::Tarv::Qex::detail::InItsForm<decltype(this->Get##Name()), TypeT>([this](auto form) {                        \
    using QexMember = typename decltype(form)::Member;                                                          \
    if constexpr (decltype(form)::kPrimitive) {                                                                 \
      this->template RegisterPrimitive##Kind<QexMember, TypeT>(                                                 \
          __VA_ARGS__, QEX_OWN_SETTER(Name), QEX_OWN_GETTER(Name), &Set##Name##StaticES, &Get##Name##StaticES); \
    } else {                                                                                                    \
      this->template RegisterNonPrimitive##Kind<QexMember, TypeT>(                                              \
          __VA_ARGS__, QEX_OWN_SETTER(Name), QEX_OWN_GETTER(Name), &Set##Name##StaticES, &Get##Name##StaticES); \
    }                                                                                                           \
  })

/// The check of a registration, whose message names the property: a member of another type
/// than its strong type holds would otherwise fail deep in the property templates without
/// saying which property it was.
#define QEX_CHECK_MEMBER_TYPE(TypeT, Name)                                                   \
  static_assert(std::is_same_v<decltype(this->Get##Name()), ::Tarv::Qex::HeldTypeOf<TypeT>>, \
                "property " #Name ": its member is not of the type that " #TypeT " holds")

/// The check of a property list's row, where its member takes its type from TypeT.
#define QEX_CHECK_STRONG_TYPE(TypeT, Name)                 \
  static_assert(::Tarv::Qex::detail::kIsStrongType<TypeT>, \
                "property " #Name ": " #TypeT " is no strong type (no static bool Extract(const WeakValue&, T&))")

/// The members of the properties of `Properties` (a property list, above) in class `Class`,
/// defined in the class.
#define QEX_PROPERTIES(Class, Properties) \
 private:                                 \
  using QexCommand = Class;               \
  Properties(QEX_DECLARE_ROW_ARGUMENT, QEX_DECLARE_ROW_RESULT)

/// The same for a class that the library exports: the members are declared here and defined,
/// out of line, by QEX_DEFINE_EXPORTED_PROPERTIES in the class's source.
#define QEX_EXPORTED_PROPERTIES(Class, Properties) \
 private:                                          \
  using QexCommand = Class;                        \
  Properties(QEX_DECLARE_EXPORTED_ROW_ARGUMENT, QEX_DECLARE_EXPORTED_ROW_RESULT)

/// Registers the properties of `Properties`, in the list's order, in RegisterReflectionInfo().
/// That member is defined out of line, so that what the registrations make for themselves (the
/// kept texts, the command's own accessor pair) stays local to it and is never exported.
#define QEX_REGISTER_PROPERTIES(Properties)                        \
  do {                                                             \
    Properties(QEX_REGISTER_ROW_ARGUMENT, QEX_REGISTER_ROW_RESULT) \
  } while (false)

/// The out-of-line members of QEX_EXPORTED_PROPERTIES, in the class's source; one class per
/// source (the rows reach the class through a name of the source's own).
#define QEX_DEFINE_EXPORTED_PROPERTIES(Class, Properties) \
  namespace {                                             \
  using QexDefinedCommand = Class;                        \
  }                                                       \
  Properties(QEX_DEFINE_ROW_ARGUMENT, QEX_DEFINE_ROW_RESULT)

// How each reading takes a row. A row ends in a semicolon, which closes the last declaration or
// statement of its reading.
#define QEX_DECLARE_ROW_ARGUMENT(TypeT, Name, member, initial, requirement, scriptName, ...) \
  QEX_ROW_MEMBERS(QEX_PROPERTY, TypeT, Name, member) = initial
#define QEX_DECLARE_ROW_RESULT(TypeT, description) \
  QEX_ROW_MEMBERS(QEX_PROPERTY, TypeT, ReturnValue, returnValue_) {}
#define QEX_DECLARE_EXPORTED_ROW_ARGUMENT(TypeT, Name, member, initial, requirement, scriptName, ...) \
  QEX_ROW_MEMBERS(QEX_EXPORTED_PROPERTY, TypeT, Name, member) = initial
#define QEX_DECLARE_EXPORTED_ROW_RESULT(TypeT, description) \
  QEX_ROW_MEMBERS(QEX_EXPORTED_PROPERTY, TypeT, ReturnValue, returnValue_) {}
// The members of a row in the class, in the Form (PropertyMembers.h) that its class takes.
#define QEX_ROW_MEMBERS(Form, TypeT, Name, member) \
  QEX_CHECK_STRONG_TYPE(TypeT, Name);              \
  Form(QexCommand, ::Tarv::Qex::HeldTypeOf<TypeT>, Name, member)
#define QEX_DEFINE_ROW_ARGUMENT(TypeT, Name, member, initial, requirement, scriptName, ...)     \
  QEX_DEFINE_EXPORTED_PROPERTY(QexDefinedCommand, ::Tarv::Qex::HeldTypeOf<TypeT>, Name, member) \
  QEX_CHECK_STRONG_TYPE(TypeT, Name)
#define QEX_DEFINE_ROW_RESULT(TypeT, description)                                                            \
  QEX_DEFINE_EXPORTED_PROPERTY(QexDefinedCommand, ::Tarv::Qex::HeldTypeOf<TypeT>, ReturnValue, returnValue_) \
  QEX_CHECK_STRONG_TYPE(TypeT, ReturnValue)
#define QEX_REGISTER_ROW_ARGUMENT(TypeT, Name, member, initial, requirement, scriptName, ...)     \
  QEX_REGISTER_ARGUMENT(TypeT, Name, scriptName, ::Tarv::Qex::detail::DescriptionOf(__VA_ARGS__), \
                        ::Tarv::Qex::detail::DetailsOf(__VA_ARGS__), CommandBase::requirement)
#define QEX_REGISTER_ROW_RESULT(TypeT, description) \
  QEX_REGISTER_RESULT(TypeT, description, CommandBase::EMPTY_DETAILED_DESCRIPTION)
