#include "support/ExpectedReflection.h"

#include <gtest/gtest.h>

#include <utility>

#include "ZOLCommandsInfra/CommandInvoker.h"

namespace support {

ExpectedProperty In(std::string name, std::string type, std::wstring description,
                    PropertyBase::ArgRequirement requirement, std::wstring detailedDescription) {
  return {std::move(name),  std::move(type), std::move(description),
          PropertyBase::In, requirement,     std::move(detailedDescription)};
}

ExpectedProperty Result(std::string type, std::wstring description) {
  return {"returnValue",     std::move(type),        std::move(description),
          PropertyBase::Out, PropertyBase::Required, CommandBase::EMPTY_DETAILED_DESCRIPTION};
}

void ExpectRegistered(const ZOLStrongModule& root, const ExpectedCommand& expected) {
  SCOPED_TRACE(expected.module + " " + expected.scriptName);
  const ZOLStrongModule::CommandInfo& command =
      CommandInvoker::FindCommand(CommandInvoker::FindModule(root, expected.module), expected.scriptName);
  EXPECT_EQ(command.description, expected.description);
  ASSERT_EQ(command.properties.size(), expected.properties.size());
  bool optional = false;
  for (std::size_t i = 0; i < expected.properties.size(); ++i) {
    const auto& actual = command.properties[i];
    const ExpectedProperty& property = expected.properties[i];
    SCOPED_TRACE(property.name);
    EXPECT_EQ(actual.name, property.name);
    EXPECT_EQ(actual.typeName, property.typeName);
    EXPECT_EQ(actual.description, property.description);
    EXPECT_EQ(actual.detailedDescription, property.detailedDescription);
    EXPECT_EQ(actual.direction, property.direction);
    EXPECT_EQ(actual.requirement, property.requirement);
    optional = optional || property.requirement == PropertyBase::Optional;
  }
  ASSERT_EQ(command.argLists.size(), 1 + expected.convertedLists.size());
  EXPECT_EQ(command.argLists.front().names, expected.arguments);
  EXPECT_FALSE(command.argLists.front().hasConversion);
  for (std::size_t i = 0; i < expected.convertedLists.size(); ++i) {
    EXPECT_EQ(command.argLists[i + 1].names, expected.convertedLists[i]) << "argument list " << i + 1;
    EXPECT_TRUE(command.argLists[i + 1].hasConversion) << "argument list " << i + 1;
  }
  EXPECT_EQ(command.optionsFactory != nullptr, optional);
}

std::vector<std::string> CommandsOfTree(const ZOLStrongModule& root) {
  std::vector<std::string> commands;
  // The modules still to visit with their paths, the next one last.
  std::vector<std::pair<const ZOLStrongModule*, std::string>> pending{{&root, root.GetShortName()}};
  while (!pending.empty()) {
    const auto [module, path] = pending.back();
    pending.pop_back();
    for (const auto& command : module->GetCommands()) commands.push_back(path + " " + command.scriptName);
    const auto& children = module->GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      pending.emplace_back(child->get(), path + "." + (*child)->GetShortName());
  }
  return commands;
}

}  // namespace support
