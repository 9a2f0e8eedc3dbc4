#pragma once
// What a command's registration should hold, compared with what the module tree keeps after
// registration; and the tree's commands by name, for tables that must hold every one.
#include <string>
#include <vector>

#include "ZOLCommandsInfra/CommandBase.h"
#include "ZOLCommandsInfra/ZOLStrongModule.h"

namespace support {

/// One property, as the command registers it.
struct ExpectedProperty {
  std::string name;
  std::string typeName;
  std::wstring description;
  PropertyBase::InOutType direction;
  PropertyBase::ArgRequirement requirement;
  std::wstring detailedDescription;
};

/// An argument property.
ExpectedProperty In(std::string name, std::string type, std::wstring description,
                    PropertyBase::ArgRequirement requirement = PropertyBase::Required,
                    std::wstring detailedDescription = CommandBase::EMPTY_DETAILED_DESCRIPTION);
/// The result "returnValue".
ExpectedProperty Result(std::string type, std::wstring description);

/// One command: its texts, its properties in registration order and its argument lists, in
/// the module of the path `module` (short names: "QEX.Policy.Export.Orlo").
struct ExpectedCommand {
  std::string scriptName;
  std::wstring description;
  std::vector<ExpectedProperty> properties;
  std::vector<std::string> arguments;  ///< the first argument list, which has no conversion
  std::string module = "QEX";
  /// The argument lists after the first, each with a conversion function.
  std::vector<std::vector<std::string>> convertedLists = {};
};

/// Fails the test unless the command is registered in the tree below `root` as `expected`
/// says, and with an options constructor exactly when one of its properties is optional.
void ExpectRegistered(const ZOLStrongModule& root, const ExpectedCommand& expected);

/// "<module path> <script name>" of every command of the tree, module by module, depth first.
std::vector<std::string> CommandsOfTree(const ZOLStrongModule& root);

}  // namespace support
