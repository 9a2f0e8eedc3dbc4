#pragma once
/// The rows of the search-path getter and setter of the import formats (family layer,
/// framework/FamilyCommand.h): the alternate locations to search for missing product-structure
/// references, one group of the option singleton per source format.
#include <string>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/policy/PolicyOptions.h"
#include "framework/FamilyArgument.h"
#include "framework/FamilyCommand.h"

namespace Tarv::Qex {

QEX_FAMILY_ARGUMENT(PathsArgument, std::wstring, ZOLCommandsNamespace::WStringType, Paths, paths_)

/// Returns the format group's paths as the library keeps them. `Group` is the singleton's
/// accessor of the format's group.
template <auto Group>
struct SearchPathGetterRow {
  using Value = std::wstring;
  using ValueType = ZOLCommandsNamespace::WStringType;
  static constexpr FamilyTexts kTexts{"GetPaths",
                                      L"Gets alternate locations to search for missing product structure references.",
                                      L"current alternate search paths."};
  static void Read(std::wstring& result) { result = (RequirePluginOptions().*Group)().GetPaths(); }
};

/// Hands "paths" to the format group unchanged; the result only says that the call was made.
template <auto Group>
struct SearchPathSetterRow {
  using Value = bool;
  using ValueType = ZOLCommandsNamespace::BoolType;
  using Argument = PathsArgument;
  static constexpr FamilyTexts kTexts{"SetPaths",
                                      L"Sets alternate locations to search for missing product structure references.",
                                      L"paths have been set."};
  static constexpr ArgumentTexts kArgument{"paths",
                                           L"alternate locations to search for missing product structure references.",
                                           nullptr, CommandBase::Optional, true};
  static void Apply(const std::wstring& paths, bool& result) {
    (RequirePluginOptions().*Group)().SetPaths(paths);  // a refused text is not reported
    result = true;
  }
};

}  // namespace Tarv::Qex
