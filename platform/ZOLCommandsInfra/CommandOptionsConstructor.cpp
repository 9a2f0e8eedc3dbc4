#include "ZOLCommandsInfra/CommandOptionsConstructor.h"

#include <stdexcept>

CommandOptionsConstructor::CommandOptionsConstructor(const std::shared_ptr<CommandBase>& command) : command_(command) {
  if (!command_) throw std::invalid_argument("options constructor without command");
  const ReflectionInfo& info = command_->GetReflectionInfo();
  RegisterCommandInfo(info.GetScriptName(), info.GetDescription());
  options_.reserve(info.GetProperties().GetAll().size());
  for (const auto& property : info.GetProperties().GetAll())
    if (property.GetRequirement() == PropertyBase::Optional) options_.push_back(property.CreateStrongTypeProperty());
}

CommandOptionsConstructor::~CommandOptionsConstructor() = default;

bool CommandOptionsConstructor::IsAConstructor() const { return true; }

const ZOLCommandsNamespace::StrongTypePropertyBase* CommandOptionsConstructor::FindOption(
    const std::string& name) const {
  for (const auto& option : options_)
    if (option.GetName() == name) return &option;
  return nullptr;
}

// Options are applied to other command objects; running the constructor itself does nothing.
void CommandOptionsConstructor::RunImpl() {}

std::uint64_t CommandOptionsConstructor::SizeOfImpl() const { return sizeof(*this); }
