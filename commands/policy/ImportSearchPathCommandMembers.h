/*
 * Gives the search path getter and setter their bodies, shared by every format. Construction
 * registers the script name, result and arguments; a run then asks for the option singleton, calls
 * the row's accessor on it to reach one format's group, and reads or writes the paths there. The
 * script names are fixed here, so only the row tells one format from another.
 */
#pragma once
/// The out-of-line members of the search path templates. Only ImportSearchPathCommands.cpp
/// includes this header: it instantiates the templates once per format, and so defines (and
/// exports) every member there.
#include "commands/policy/ImportSearchPathCommands.h"
#include "framework/CommandDeclaration.h"

namespace Tarv::Qex {

QEX_DEFINE_FAMILY_PROPERTY(SearchPathGetter, std::wstring, ReturnValue, returnValue_)

template <class Derived, class Row>
SearchPathGetter<Derived, Row>::SearchPathGetter() {
  RegisterReflectionInfo();
}

template <class Derived, class Row>
SearchPathGetter<Derived, Row>::~SearchPathGetter() = default;

template <class Derived, class Row>
void SearchPathGetter<Derived, Row>::RegisterReflectionInfo() {
  RegisterCommandInfo("GetPaths", L"Gets alternate locations to search for missing product structure references.");
  QEX_REGISTER_RESULT(NonPrimitive, ZOLCommandsNamespace::WStringType, L"current alternate search paths.",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  RegisterArgumentList(*this, {});
}

template <class Derived, class Row>
void SearchPathGetter<Derived, Row>::RunImpl() {
  // Row::kGroup is a pointer to member function, so the inner parentheses are needed: a call binds
  // tighter than .* does. With CreoPathRow this amounts to GetImportCreo().GetPaths().
  returnValue_ = (RequirePluginOptions().*Row::kGroup)().GetPaths();
}

QEX_DEFINE_FAMILY_PROPERTY(SearchPathSetter, std::wstring, Paths, paths_)
QEX_DEFINE_FAMILY_PROPERTY(SearchPathSetter, bool, ReturnValue, returnValue_)

template <class Derived, class Row>
SearchPathSetter<Derived, Row>::SearchPathSetter() {
  RegisterReflectionInfo();
}

template <class Derived, class Row>
SearchPathSetter<Derived, Row>::~SearchPathSetter() = default;

template <class Derived, class Row>
void SearchPathSetter<Derived, Row>::RegisterReflectionInfo() {
  RegisterCommandInfo("SetPaths", L"Sets alternate locations to search for missing product structure references.");
  // The argument is optional, and RunImpl does not test for it: an empty paths_ is still passed to
  // SetPaths.
  QEX_REGISTER_ARGUMENT(NonPrimitive, ZOLCommandsNamespace::WStringType, Paths, "paths",
                        L"alternate locations to search for missing product structure references.",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Optional);
  QEX_REGISTER_RESULT(Primitive, ZOLCommandsNamespace::BoolType, L"paths have been set.",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  RegisterArgumentList(*this, {"paths"});
}

template <class Derived, class Row>
void SearchPathSetter<Derived, Row>::RunImpl() {
  QEXPluginOptions& options = RequirePluginOptions();
  (options.*Row::kGroup)().SetPaths(paths_);  // a refused text is not reported
  // Reached only if nothing above throws; otherwise the result keeps its earlier value, false on a
  // new object.
  returnValue_ = true;
}

}  // namespace Tarv::Qex
