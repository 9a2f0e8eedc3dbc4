/*
 * Implements the VorelV5 flag getter and setter once for all options. The row supplies the script
 * names, the descriptions and two member function pointers; the code here adds the registration
 * and the call into the import group. Registration happens during construction, while the option
 * singleton is not asked for until a command runs.
 */
#pragma once
/// The out-of-line members of the VorelV5 import option templates. Only
/// ImportVorelV5Commands.cpp includes this header: it instantiates the templates once per row,
/// and so defines (and exports) every member there.
#include "commands/policy/ImportVorelV5Commands.h"
#include "framework/CommandDeclaration.h"

namespace Tarv::Qex {

QEX_DEFINE_FAMILY_PROPERTY(VorelV5FlagGetter, bool, ReturnValue, returnValue_)

template <class Derived, class Row>
VorelV5FlagGetter<Derived, Row>::VorelV5FlagGetter() {
  RegisterReflectionInfo();
}

template <class Derived, class Row>
VorelV5FlagGetter<Derived, Row>::~VorelV5FlagGetter() = default;

template <class Derived, class Row>
void VorelV5FlagGetter<Derived, Row>::RegisterReflectionInfo() {
  // The name comes from the row, since all these options sit in one format and need names that
  // differ.
  RegisterCommandInfo(Row::kGetName, Row::kGetDescription);
  QEX_REGISTER_RESULT(Primitive, ZOLCommandsNamespace::BoolType, L"On or Off.",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  RegisterArgumentList(*this, {});
}

template <class Derived, class Row>
void VorelV5FlagGetter<Derived, Row>::RunImpl() {
  // With ImportVorelV5NamesRow this becomes GetImportVorelV5().GetLongNames(). The option is read
  // afresh on each run.
  returnValue_ = (RequirePluginOptions().GetImportVorelV5().*Row::kGet)();
}

QEX_DEFINE_FAMILY_PROPERTY(VorelV5FlagSetter, bool, SetFlag, setflag_)
QEX_DEFINE_FAMILY_PROPERTY(VorelV5FlagSetter, bool, ReturnValue, returnValue_)

template <class Derived, class Row>
VorelV5FlagSetter<Derived, Row>::VorelV5FlagSetter() {
  RegisterReflectionInfo();
}

template <class Derived, class Row>
VorelV5FlagSetter<Derived, Row>::~VorelV5FlagSetter() = default;

template <class Derived, class Row>
void VorelV5FlagSetter<Derived, Row>::RegisterReflectionInfo() {
  RegisterCommandInfo(Row::kSetName, Row::kSetDescription);
  // Only the argument's description varies by row; its name stays "setflag" for every option, here
  // and in the argument list below.
  QEX_REGISTER_ARGUMENT(Primitive, ZOLCommandsNamespace::BoolType, SetFlag, "setflag", Row::kSetFlagDescription,
                        CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Required);
  QEX_REGISTER_RESULT(Primitive, ZOLCommandsNamespace::BoolType, L"Current Mode.",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  RegisterArgumentList(*this, {"setflag"});
}

template <class Derived, class Row>
void VorelV5FlagSetter<Derived, Row>::RunImpl() {
  // The result is what the row's setter returns, not a copy of setflag_, so callers should not
  // assume that the two are equal.
  returnValue_ = (RequirePluginOptions().GetImportVorelV5().*Row::kSet)(setflag_);
}

}  // namespace Tarv::Qex
