#pragma once
/// The out-of-line members of the PMI ID listing template. Only PMIIdListings.cpp includes this
/// header: it instantiates the template once per row, and so defines (and exports) every member
/// there.
#include "ZOLCommands/VectorTypes.h"
#include "commands/document/PMIIdListings.h"
#include "framework/CommandDeclaration.h"

namespace Tarv::Qex {

QEX_DEFINE_FAMILY_PROPERTY(PMIIdListing, std::vector<std::wstring>, ReturnValue, returnValue_)

template <class Derived, class Row>
PMIIdListing<Derived, Row>::PMIIdListing() {
  RegisterReflectionInfo();
}

template <class Derived, class Row>
PMIIdListing<Derived, Row>::~PMIIdListing() = default;

template <class Derived, class Row>
void PMIIdListing<Derived, Row>::RegisterReflectionInfo() {
  RegisterCommandInfo(Row::kScriptName, Row::kDescription);
  QEX_REGISTER_RESULT(NonPrimitive, ZOLCommandsNamespace::VectorOfWStringType, Row::kResultDescription,
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  RegisterArgumentList(*this, {});
}

template <class Derived, class Row>
void PMIIdListing<Derived, Row>::RunImpl() {
  Row::Append(*GetVizProductStructure(), returnValue_);
}

}  // namespace Tarv::Qex
