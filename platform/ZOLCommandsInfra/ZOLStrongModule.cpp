/*
 * Builds a tree of script modules and records the value types and commands registered in each.
 * Attaching a child runs its init function, which receives the module and can register into it. A
 * command's prototype is read once and copied into a CommandInfo, so later look-ups do not need
 * it, while types are kept as plain pointers. A command must be registered before its options
 * constructor, which only adds a second factory to the existing entry.
 */
#include "ZOLCommandsInfra/ZOLStrongModule.h"

#include <stdexcept>

#include "ZOLCommandsInfra/StrongTypeBase.h"

ZOLStrongModule::ZOLStrongModule(const std::string& name, const std::wstring& description, const std::string& shortName,
                                 InitFunction init, TextFunction text)
    : name_(name), description_(description), shortName_(shortName), init_(init), text_(text) {}

ZOLStrongModule::~ZOLStrongModule() = default;

void ZOLStrongModule::Initialize() {
  if (initialized_) return;
  // Set before the init function runs, so a nested call returns at once. It stays set if that
  // function throws, so there is no second try.
  initialized_ = true;
  if (init_) init_(*this);
}

void ZOLStrongModule::AddAndInitialize(const std::shared_ptr<ZOLStrongModule>& child) {
  if (!child) throw std::invalid_argument("null sub-module");
  if (FindChild(child->GetShortName()))
    throw std::logic_error("module \"" + name_ + "\" already has a sub-module \"" + child->GetShortName() + "\"");
  // Parent link and list entry exist before the child's init function runs, so that function can
  // already walk up the tree.
  child->parent_ = this;
  children_.push_back(child);
  child->Initialize();
}

// Only the address is stored, so the type must outlive its use through this module.
void ZOLStrongModule::Register(const ZOLCommandsNamespace::StrongTypeBase& type) { types_.push_back(&type); }

void ZOLStrongModule::Register(const CommandBase& prototype, CommandFactory factory) {
  if (!factory) throw std::invalid_argument("null command factory");
  const ReflectionInfo& info = prototype.GetReflectionInfo();
  if (prototype.IsAConstructor()) {
    for (auto& command : commands_) {
      if (command.scriptName == info.GetScriptName()) {
        command.optionsFactory = factory;
        // A command with its options constructor is one entry in commands_ but counts as 2 here.
        ++commandRegistrations_;
        return;
      }
    }
    throw std::logic_error("options constructor for unregistered command \"" + info.GetScriptName() + "\"");
  }
  if (FindCommand(info.GetScriptName()))
    throw std::logic_error("command \"" + info.GetScriptName() + "\" registered twice in \"" + name_ + "\"");

  CommandInfo command;
  command.scriptName = info.GetScriptName();
  command.description.assign(info.GetDescriptionText());
  command.factory = factory;
  command.properties.reserve(info.GetProperties().GetAll().size());
  for (const auto& property : info.GetProperties().GetAll()) {
    const auto& type = property.GetStrongType();
    command.properties.push_back(
        {property.GetName(), type.GetName(), type.GetDocName(), std::wstring(property.GetDescriptionText()),
         std::wstring(property.GetDetailedDescriptionText()), property.GetDirection(), property.GetRequirement()});
  }
  for (const auto& list : info.GetArgLists())
    command.argLists.push_back({{list.names.begin(), list.names.end()}, list.conversion != nullptr});
  commands_.push_back(std::move(command));
  ++commandRegistrations_;
}

const ZOLStrongModule* ZOLStrongModule::FindChild(const std::string& shortName) const {
  for (const auto& child : children_)
    if (child->GetShortName() == shortName) return child.get();
  return nullptr;
}

// The result points into commands_, so a later registration that makes the vector grow invalidates
// it.
const ZOLStrongModule::CommandInfo* ZOLStrongModule::FindCommand(const std::string& scriptName) const {
  for (const auto& command : commands_)
    if (command.scriptName == scriptName) return &command;
  return nullptr;
}
