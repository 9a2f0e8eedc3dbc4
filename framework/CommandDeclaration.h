#pragma once
/// How a command class is declared. Which form to use when:
///
/// | the command                                             | form                                             |
/// |---------------------------------------------------------|--------------------------------------------------|
/// | a member of a family of twins (one anatomy, other texts | a row of the family's list (*.def, read through  |
/// |  and option): a getter, a setter, a query               |  FamilyListBegin.h), whose kind declares it with |
/// |                                                         |  QEX_FAMILY_MEMBER                               |
/// | a family member that returns one value                  | FamilyGetter (FamilyGetter.h)                    |
/// | a family member that hands its argument on              | FamilySetter (FamilySetter.h)                    |
/// | a family member with a state or a run of its own        | a template on FamilyCommand (FamilyCommand.h)    |
/// | a family argument of a new name                         | QEX_FAMILY_ARGUMENT (FamilyArgument.h)           |
/// | a new format of the export, import or modeler branch    | one line of commands/policy/<Branch>Formats.def  |
/// | a command of its own, not exported                      | QEX_COMMAND, QEX_PROPERTY (below)                |
/// | a command of its own that the library exports           | QEX_EXPORTED_COMMAND, QEX_EXPORTED_PROPERTY and  |
/// |                                                         |  their QEX_DEFINE_* (ExportedCommand.h)          |
/// | an exported command whose base class runs it            | QEX_EXPORTED_COMMAND_RUN_BY_BASE                 |
///
/// A command of its own, in a few declarative lines:
///
///   class GetBREPStatistics : public QEXCommandBase {
///     QEX_COMMAND(GetBREPStatistics)
///     QEX_PROPERTY(GetBREPStatistics, int, ReferenceId, refid_) = -1;
///     QEX_PROPERTY(GetBREPStatistics, std::vector<int>, ReturnValue, returnValue_);
///   };
///
/// and in the source, RegisterReflectionInfo() and RunImpl():
///
///   QEX_REGISTER_COMMAND_INFO("GetBREPStatistics", L"...");
///   QEX_REGISTER_ARGUMENT(Primitive, IntType, ReferenceId, "refid", L"...",
///                         CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Optional);
///   QEX_REGISTER_RESULT(NonPrimitive, VectorOfIntType, L"...", CommandBase::EMPTY_DETAILED_DESCRIPTION);
///   RegisterArgumentList(*this, {"refid"});
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ZOLCommandsInfra/ArgumentList.h"
#include "ZOLCommandsInfra/CommandBase.h"
#include "framework/AccessorThunks.h"
#include "framework/CommandAllocation.h"
#include "framework/KeptText.h"
#include "framework/PropertyRegistration.h"

/// The static factory, the private constructor (members take their defaults first, the
/// reflection information is registered last), the destructor and the private overrides; the
/// command is made with its shared count in one allocation.
/// The class defines RegisterReflectionInfo() and RunImpl().
#define QEX_COMMAND(Class)                                          \
  QEX_COMMAND_ALLOCATION(Class)                                     \
  static CommandBase* CreateCommandObject() { return new Class(); } \
  ~Class() override = default;                                      \
                                                                    \
 private:                                                           \
  Class() { RegisterReflectionInfo(); }                             \
  void RegisterReflectionInfo();                                    \
  void RunImpl() override;                                          \
  std::uint64_t SizeOfImpl() const override { return sizeof(Class); }

/// A member of type T named `member`, its public accessors Set<Name>/Get<Name> (the setter
/// takes bool, int and double by value, other types by constant reference) and its four
/// thunks. A default may follow: QEX_PROPERTY(C, int, ReferenceId, refid_) = -1;
#define QEX_PROPERTY(Class, T, Name, member)                                 \
 public:                                                                     \
  void Set##Name(::Tarv::Qex::detail::ESSetArg<T> value) { member = value; } \
  T Get##Name() const { return member; }                                     \
  QEX_ACCESSOR_THUNKS(Class, Name, T)                                        \
                                                                             \
 private:                                                                    \
  T member

/// Registers an argument property (direction In). Kind is Primitive or NonPrimitive. The
/// property reaches the member through QEX_OWN_SETTER/QEX_OWN_GETTER; the host, through the
/// script-engine thunks.
#define QEX_REGISTER_ARGUMENT(Kind, TypeT, Name, scriptName, description, detailed, requirement)                    \
  this->template Register##Kind##Property<decltype(this->Get##Name()), TypeT>(                                      \
      QEX_KEPT_TEXT(scriptName), QEX_KEPT_TEXT(description), QEX_KEPT_TEXT(detailed), CommandBase::In, requirement, \
      QEX_OWN_SETTER(Name), QEX_OWN_GETTER(Name), &Set##Name##StaticES, &Get##Name##StaticES)

/// Registers the result "returnValue" through the ReturnValue accessors. Kind as above.
#define QEX_REGISTER_RESULT(Kind, TypeT, description, detailed)                                                 \
  this->template Register##Kind##ReturnValue<decltype(this->GetReturnValue()), TypeT>(                          \
      description, detailed, QEX_OWN_SETTER(ReturnValue), QEX_OWN_GETTER(ReturnValue), &SetReturnValueStaticES, \
      &GetReturnValueStaticES)

namespace Tarv::Qex {

/// Registers one argument list of `names` with an optional conversion function. A friend-free
/// helper: it reaches the protected registration through a derived accessor.
class ArgumentListRegistrar : public CommandBase {
 public:
  static void Register(CommandBase& command, std::initializer_list<std::string_view> names,
                       void (*conversion)(CommandBase*)) {
    ArgumentList list;
    for (const std::string_view name : names) {
      const std::string argument(name);
      list.AddArgument(argument);
    }
    void (CommandBase::*registerList)(ArgumentList&, void (*)(CommandBase*)) = &ArgumentListRegistrar::RegisterArgList;
    (command.*registerList)(list, conversion);
  }
};

inline void RegisterArgumentList(CommandBase& command, std::initializer_list<std::string_view> names,
                                 void (*conversion)(CommandBase*) = nullptr) {
  ArgumentListRegistrar::Register(command, names, conversion);
}

}  // namespace Tarv::Qex
