#pragma once
/// The out-of-line members of the loading flag getter template. Only LoadingOptionGetters.cpp
/// includes this header: it instantiates the template once per row, and so defines every member
/// there (and exports those of the exported commands).
#include "commands/policy/LoadingOptionGetters.h"
#include "framework/CommandDeclaration.h"

namespace Tarv::Qex {

QEX_DEFINE_FAMILY_PROPERTY(LoadingFlagGetter, bool, ReturnValue, returnValue_)

template <class Derived, class Row>
LoadingFlagGetter<Derived, Row>::LoadingFlagGetter() {
  RegisterReflectionInfo();
}

template <class Derived, class Row>
LoadingFlagGetter<Derived, Row>::~LoadingFlagGetter() = default;

template <class Derived, class Row>
void LoadingFlagGetter<Derived, Row>::RegisterReflectionInfo() {
  RegisterCommandInfo(Row::kScriptName, Row::kDescription);
  QEX_REGISTER_RESULT(Primitive, ZOLCommandsNamespace::BoolType, Row::kResultDescription,
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  RegisterArgumentList(*this, {});
}

template <class Derived, class Row>
void LoadingFlagGetter<Derived, Row>::RunImpl() {
  returnValue_ = Row::Flag::Read();
}

}  // namespace Tarv::Qex
