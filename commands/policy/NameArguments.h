#pragma once
/// The name argument of the setters over the option tables. Its member, accessors and thunks
/// are named after its property ("mode", "units", "version"), so each name is a base of its
/// own, stamped from one generator; the setter template derives from the one its row names.
/// Each base takes the command class, its only user, so that the argument's thunks refuse every
/// other setter (FamilyCommand.h).
#include <string>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

/// A base template, over the command class, holding the optional wide-text argument
/// `scriptName` with accessors Set<Name> and Get<Name>, and what the setter template needs of it.
#define QEX_NAME_ARGUMENT(Base, Name, scriptName, description)                                                    \
  template <class Derived>                                                                                        \
  class Base : public ::Tarv::Qex::QEXCommandBase {                                                               \
    QEX_PROPERTY(Base, std::wstring, Name, argument_);                                                            \
                                                                                                                  \
   protected:                                                                                                     \
    static constexpr const char* kArgumentName = scriptName;                                                      \
    Base() = default;                                                                                             \
    void RegisterArgument() {                                                                                     \
      QEX_REGISTER_ARGUMENT(NonPrimitive, ZOLCommandsNamespace::WStringType, Name, scriptName, description,       \
                            CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Optional);                      \
    }                                                                                                             \
    const std::wstring& Argument() const { return argument_; }                                                    \
    void SetArgument(const std::wstring& value) { argument_ = value; }                                            \
  }

namespace Tarv::Qex {

QEX_NAME_ARGUMENT(ModeArgument, Mode, "mode", L"Export mode : Text, BinaryLE.");
QEX_NAME_ARGUMENT(UnitsArgument, Units, "units", L"Units to be used, if not passed, it will set the default value.");
QEX_NAME_ARGUMENT(VersionArgument, Version, "version",
                  L"Version to be used, if not passed, it will set the default value.");

}  // namespace Tarv::Qex
