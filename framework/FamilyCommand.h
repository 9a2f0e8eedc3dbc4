#pragma once
/// The anatomy of every family member: a command class whose body comes from a class template
/// over the class itself and a row. The row is a struct of statics that says what differs from
/// one member to the next:
///
///   struct Row {
///     using Value = bool;                             // the result's member type
///     using ValueType = ZOLCommandsNamespace::BoolType;  // and its strong type
///     static constexpr FamilyTexts kTexts{"GetInWork", L"...", L"On or Off."};
///     // optional: an argument (FamilyArgument.h)
///     using Argument = SetFlagArgument;
///     static constexpr ArgumentTexts kArgument{"setflag", L"...", nullptr, CommandBase::Required, true};
///     static bool ArgumentDefault();                  // optional: else the value-initialised one
///     // and the hook of its template: Read (FamilyGetter.h) or Apply (FamilySetter.h)
///   };
///
/// FamilyCommand registers the texts, the argument and the result "returnValue", in that order,
/// and one argument list; the template on top of it (FamilyGetter, FamilySetter, or a family's
/// own) adds RunImpl. A member is declared with QEX_FAMILY_MEMBER in a header and defined with
/// QEX_DEFINE_FAMILY_MEMBER in the family's source, usually from a family list
/// (FamilyListBegin.h).
///
/// Every member of these templates is defined out of line and instantiated only in the
/// family's source: inline members would be exported neither by MinGW nor under
/// -fvisibility-inlines-hidden, and the exported members must export all of them.
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "ZOLCommandsInfra/CommandBase.h"
#include "framework/CommandDeclaration.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/FamilyArgument.h"

namespace Tarv::Qex {

/// The script name and the descriptions of a family member and of its result.
struct FamilyTexts {
  const char* scriptName;
  const wchar_t* description;
  const wchar_t* resultDescription;
};

/// The head of the out-of-line members of a family template.
#define QEX_FAMILY_TEMPLATE_HEAD template <class Derived, class Row>

template <class Derived, class Row>
class FamilyCommand : public FamilyArgument<Derived, ArgumentOf<Row>> {
 public:
  ~FamilyCommand() override;

  QEX_EXPORTED_PROPERTY(FamilyCommand, typename Row::Value, ReturnValue, returnValue_){};

 protected:
  /// The argument takes its default, then the reflection information is registered.
  FamilyCommand();

  /// The result, for the template's run to fill in place.
  typename Row::Value& Result();

 private:
  void RegisterReflectionInfo();
};

QEX_DEFINE_PROPERTY_MEMBERS(QEX_FAMILY_TEMPLATE_HEAD, typename Row::Value, ReturnValue, returnValue_,
                            FamilyCommand<Derived, Row>)

template <class Derived, class Row>
FamilyCommand<Derived, Row>::FamilyCommand() {
  if constexpr (detail::HasArgumentDefault<Row>::value) this->SetArgument(Row::ArgumentDefault());
  RegisterReflectionInfo();
}

template <class Derived, class Row>
FamilyCommand<Derived, Row>::~FamilyCommand() = default;

template <class Derived, class Row>
typename Row::Value& FamilyCommand<Derived, Row>::Result() {
  return returnValue_;
}

template <class Derived, class Row>
void FamilyCommand<Derived, Row>::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO(Row::kTexts.scriptName, Row::kTexts.description);
  constexpr bool kHasArgument = !std::is_same_v<ArgumentOf<Row>, NoArgument>;
  if constexpr (kHasArgument) {
    this->template RegisterArgument<Row>();
  }
  QEX_REGISTER_RESULT(typename Row::ValueType, Row::kTexts.resultDescription, CommandBase::EMPTY_DETAILED_DESCRIPTION);
  if constexpr (kHasArgument) {
    if (Row::kArgument.positional) {
      RegisterArgumentList(*this, {Row::kArgument.scriptName});
      return;
    }
  }
  RegisterArgumentList(*this, {});
}

}  // namespace Tarv::Qex

/// Whether a family member is exported: the Exportness column of the family lists.
#define QEX_EXPORTNESS_Exported QEX_EXPORT
#define QEX_EXPORTNESS_Internal

/// The factory, the constructor (private, reached through the factory), the destructor and the
/// size of a family member, defined out of line by QEX_DEFINE_FAMILY_MEMBER. The factory only
/// constructs it: the member is made with its shared count in one allocation (CommandAllocation.h).
#define QEX_FAMILY_MEMBER_BODY(Class)        \
  QEX_COMMAND_ALLOCATION(Class)              \
  static CommandBase* CreateCommandObject(); \
  ~Class() override;                         \
                                             \
 private:                                    \
  Class();                                   \
  std::uint64_t SizeOfImpl() const override;

/// Declares the family member `Class`, whose body is Template<Class, Row> (a template derived
/// from FamilyCommand<Class, Row>). Export is QEX_EXPORT or nothing. The instantiations are
/// declared here, so that no other source instantiates them, and with the class's export.
#define QEX_FAMILY_MEMBER(Export, Class, Template, Row)                                          \
  class Class;                                                                                   \
  extern template class Export ::Tarv::Qex::FamilyArgument<Class, ::Tarv::Qex::ArgumentOf<Row>>; \
  extern template class Export ::Tarv::Qex::FamilyCommand<Class, Row>;                           \
  extern template class Export Template<Class, Row>;                                             \
  class Export Class final : public Template<Class, Row> {                                       \
    QEX_FAMILY_MEMBER_BODY(Class)                                                                \
  }

/// The instantiations and the out-of-line members of a family member, in the family's source.
#define QEX_DEFINE_FAMILY_MEMBER(Class, Template, Row)                             \
  template class ::Tarv::Qex::FamilyArgument<Class, ::Tarv::Qex::ArgumentOf<Row>>; \
  template class ::Tarv::Qex::FamilyCommand<Class, Row>;                           \
  template class Template<Class, Row>;                                             \
  CommandBase* Class::CreateCommandObject() { return new Class(); }                \
  Class::Class() = default;                                                        \
  Class::~Class() = default;                                                       \
  std::uint64_t Class::SizeOfImpl() const { return sizeof(Class); }

/// The context macros (FamilyListBegin.h) of the two files that read a family list for its
/// members: the header that declares them, keeping the rows, and the source that defines them.
#define QEX_DECLARING_ROW(...) __VA_ARGS__
#define QEX_DECLARING_MEMBER(Exportness, Class, Template, Row) \
  QEX_FAMILY_MEMBER(QEX_EXPORTNESS_##Exportness, Class, Template, Row);
#define QEX_DEFINING_MEMBER(Exportness, Class, Template, Row) QEX_DEFINE_FAMILY_MEMBER(Class, Template, Row)
