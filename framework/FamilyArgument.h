#pragma once
/// The argument of a family member. A property's accessors and thunks carry the property's own
/// name (SetPaths, GetSetFlagStatic), so each argument is a base of its own: one
/// specialisation of FamilyArgument per argument tag, stamped with QEX_FAMILY_ARGUMENT. The
/// family templates derive from the one their row names; a row without argument names
/// NoArgument.
///
/// Like the family templates, the base takes the command class, its only user, so that the
/// argument's thunks refuse every other command of the family. Its members are defined out of
/// line and instantiated once, in the family's source (FamilyCommand.h).
#include <string>
#include <string_view>
#include <type_traits>

#include "ZOLCommandsInfra/CommandBase.h"
#include "framework/CommandProperties.h"
#include "framework/PropertyMembers.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

/// The texts and the requirement of a family member's argument.
struct ArgumentTexts {
  const char* scriptName;
  const wchar_t* description;
  const wchar_t* detailedDescription;  ///< null: the host's empty text
  PropertyBase::ArgRequirement requirement;
  bool positional;  ///< whether the command's argument list names it
};

/// The tag of a family member without argument.
struct NoArgument {};

namespace detail {
template <class Row, class = void>
struct ArgumentOfRow {
  using type = NoArgument;
};
template <class Row>
struct ArgumentOfRow<Row, std::void_t<typename Row::Argument>> {
  using type = typename Row::Argument;
};

template <class Row, class = void>
struct HasArgumentDefault : std::false_type {};
template <class Row>
struct HasArgumentDefault<Row, std::void_t<decltype(Row::ArgumentDefault())>> : std::true_type {};

/// The detailed description that a registration takes: the host's empty text for none.
inline std::wstring DetailedDescriptionOf(const ArgumentTexts& texts) {
  return texts.detailedDescription ? std::wstring(texts.detailedDescription) : CommandBase::EMPTY_DETAILED_DESCRIPTION;
}
}  // namespace detail

/// The argument tag of a row: its `Argument`, or NoArgument when it names none.
template <class Row>
using ArgumentOf = typename detail::ArgumentOfRow<Row>::type;

template <class Derived, class Tag>
class FamilyArgument;

/// No argument: the command base alone.
template <class Derived>
class FamilyArgument<Derived, NoArgument> : public QEXCommandBase {};

}  // namespace Tarv::Qex

/// Stamps the argument tag `Tag` and its base: a member of type T whose strong type is TypeT,
/// with the accessors Set<Name>/Get<Name>, their four thunks, and what the family templates use
/// of it (Argument, SetArgument, RegisterArgument<Row>, which registers the row's kArgument). In
/// namespace Tarv::Qex.
#define QEX_FAMILY_ARGUMENT(Tag, T, TypeT, Name, member)                                                           \
  struct Tag {                                                                                                     \
    using Value = T;                                                                                               \
  };                                                                                                               \
  template <class Derived>                                                                                         \
  class FamilyArgument<Derived, Tag> : public QEXCommandBase {                                                     \
    QEX_EXPORTED_PROPERTY(FamilyArgument, T, Name, member){};                                                      \
                                                                                                                   \
   protected:                                                                                                      \
    const T& Argument() const;                                                                                     \
    void SetArgument(const T& value);                                                                              \
    template <class Row>                                                                                           \
    void RegisterArgument();                                                                                       \
  };                                                                                                               \
  QEX_DEFINE_PROPERTY_MEMBERS(template <class Derived>, T, Name, member, FamilyArgument<Derived, Tag>)             \
  template <class Derived>                                                                                         \
  const T& FamilyArgument<Derived, Tag>::Argument() const {                                                        \
    return member;                                                                                                 \
  }                                                                                                                \
  template <class Derived>                                                                                         \
  void FamilyArgument<Derived, Tag>::SetArgument(const T& value) {                                                 \
    member = value;                                                                                                \
  }                                                                                                                \
  template <class Derived>                                                                                         \
  template <class Row>                                                                                             \
  void FamilyArgument<Derived, Tag>::RegisterArgument() {                                                          \
    QEX_REGISTER_ARGUMENT(TypeT, Name, Row::kArgument.scriptName, Row::kArgument.description,                      \
                          ::Tarv::Qex::detail::DetailedDescriptionOf(Row::kArgument), Row::kArgument.requirement); \
  }
