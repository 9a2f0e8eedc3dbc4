#include "ZOLCommandsInfra/CommandInvoker.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "ZOLCommandsInfra/CommandOptionsConstructor.h"
#include "ZOLCommandsInfra/StrongTypeBase.h"
#include "ZOLCommandsInfra/WeakValue.h"

namespace CommandInvoker {

namespace {

std::string ExpectedType(const PropertyBase& property) { return property.GetStrongType().GetDocName(); }

[[noreturn]] void Refuse(const ZOLStrongModule::CommandInfo& command, const PropertyBase& property) {
  throw std::invalid_argument(command.scriptName + ": argument \"" + property.GetName() +
                              "\" expects a value of type " + ExpectedType(property));
}

// The position of the list with exactly `count` names; failing that, of the first longer list
// whose names past `count` are all optional, so that trailing optional arguments may be left
// out. Lists are ReflectionInfo's or the module's copies of them; `optional` tells by name.
template <class Lists, class Optional>
std::size_t SelectArgListIndex(const ZOLStrongModule::CommandInfo& command, const Lists& lists, std::size_t count,
                               Optional optional) {
  for (std::size_t at = 0; at < lists.size(); ++at)
    if (lists[at].names.size() == count) return at;
  for (std::size_t at = 0; at < lists.size(); ++at) {
    const auto& names = lists[at].names;
    if (names.size() < count) continue;
    bool restOptional = true;
    for (std::size_t i = count; i < names.size(); ++i) restOptional = restOptional && optional(names[i]);
    if (restOptional) return at;
  }
  throw std::invalid_argument(command.scriptName + ": no form takes " + std::to_string(count) +
                              (count == 1 ? " argument" : " arguments"));
}

const ReflectionInfo::RegisteredArgList& SelectArgList(const ZOLStrongModule::CommandInfo& command,
                                                       const ReflectionInfo& info, std::size_t count) {
  const auto& lists = info.GetArgLists();
  return lists[SelectArgListIndex(command, lists, count, [&info](std::string_view name) {
    const PropertyBase* property = info.GetProperties().Find(name);
    return property && property->GetRequirement() == PropertyBase::Optional;
  })];
}

void SetNamed(const ZOLStrongModule::CommandInfo& command, std::shared_ptr<CommandBase>& target,
              std::shared_ptr<CommandBase>& optionsConstructor, const std::string& name,
              const std::shared_ptr<const WeakValue>& value) {
  const PropertyManager& properties = target->GetReflectionInfo().GetProperties();
  const PropertyBase* property = properties.Find(name);
  if (!property || property->GetDirection() != PropertyBase::In)
    throw std::invalid_argument(command.scriptName + ": no argument \"" + name + "\"");

  if (property->GetRequirement() == PropertyBase::Optional && command.optionsFactory) {
    if (!optionsConstructor) optionsConstructor = command.optionsFactory();
    const auto* options = dynamic_cast<const CommandOptionsConstructor*>(optionsConstructor.get());
    if (!options) throw std::logic_error(command.scriptName + ": options factory made no options constructor");
    if (const auto* option = options->FindOption(name)) {
      if (!option->SetFromWeakValue(&target, value)) Refuse(command, *property);
      return;
    }
  }
  if (!property->SetFromWeakValue(value)) Refuse(command, *property);
}

}  // namespace

const ZOLStrongModule& FindModule(const ZOLStrongModule& root, const std::string& path) {
  const ZOLStrongModule* module = &root;
  std::size_t start = 0;
  bool first = true;
  while (start <= path.size()) {
    std::size_t end = path.find('.', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (first) {
      if (part != root.GetShortName()) throw std::invalid_argument("unknown module \"" + path + "\"");
      first = false;
    } else {
      module = module->FindChild(part);
      if (!module) throw std::invalid_argument("unknown module \"" + path + "\"");
    }
    start = end + 1;
  }
  return *module;
}

const ZOLStrongModule::CommandInfo& FindCommand(const ZOLStrongModule& module, const std::string& scriptName) {
  if (const auto* command = module.FindCommand(scriptName)) return *command;
  throw std::invalid_argument("module \"" + module.GetShortName() + "\" has no command \"" + scriptName + "\"");
}

void RequireArgumentCount(const ZOLStrongModule::CommandInfo& command, std::size_t count) {
  SelectArgListIndex(command, command.argLists, count, [&command](const std::string& name) {
    for (const auto& property : command.properties)
      if (property.name == name) return property.requirement == PropertyBase::Optional;
    return false;
  });
}

std::shared_ptr<CommandBase> Prepare(const ZOLStrongModule::CommandInfo& command, const CommandCall& call) {
  std::shared_ptr<CommandBase> target = command.factory();
  if (!target) throw std::logic_error(command.scriptName + ": factory returned no command");
  const ReflectionInfo& info = target->GetReflectionInfo();
  const auto& list = SelectArgList(command, info, call.positional.size());

  const PropertyManager& properties = info.GetProperties();
  for (std::size_t i = 0; i < call.positional.size(); ++i) {
    const PropertyBase* property = properties.Find(list.names[i]);
    if (!property)
      throw std::logic_error(command.scriptName + ": argument list names unknown \"" + std::string(list.names[i]) +
                             "\"");
    if (!call.positional[i] || !property->SetFromWeakValue(call.positional[i])) Refuse(command, *property);
  }

  std::shared_ptr<CommandBase> optionsConstructor;
  for (const auto& [name, value] : call.named) {
    if (!value) throw std::invalid_argument(command.scriptName + ": no value for \"" + name + "\"");
    SetNamed(command, target, optionsConstructor, name, value);
  }

  if (list.conversion) list.conversion(target.get());
  return target;
}

namespace {

// Prepares and runs the command, which goes with the call: its result may move out of it.
template <class ReadResult>
std::shared_ptr<WeakValue> RunAndRead(const ZOLStrongModule::CommandInfo& command, const CommandCall& call,
                                      ReadResult read) {
  std::shared_ptr<CommandBase> target = Prepare(command, call);
  target->Run();
  const PropertyBase* property = target->GetReflectionInfo().GetReturnValue();
  if (!property) throw std::invalid_argument("no property \"" + PropertyManager::GetReturnValueName() + "\"");
  return read(*property);
}

std::shared_ptr<WeakValue> TakeValue(const PropertyBase& property) {
  std::shared_ptr<WeakValue> result;
  property.GetWeakValue(result);
  return result ? result : WeakValue::CreateNullWeakValue();
}

}  // namespace

std::shared_ptr<WeakValue> Invoke(const ZOLStrongModule::CommandInfo& command, const CommandCall& call) {
  return RunAndRead(command, call, &TakeValue);
}

std::shared_ptr<WeakValue> InvokeReadingText(const ZOLStrongModule::CommandInfo& command, const CommandCall& call,
                                             std::wstring& text) {
  return RunAndRead(command, call, [&text](const PropertyBase& property) -> std::shared_ptr<WeakValue> {
    if (property.TakeWideText(text)) return nullptr;
    return TakeValue(property);
  });
}

std::shared_ptr<WeakValue> Invoke(const ZOLStrongModule& root, const std::string& modulePath,
                                  const std::string& scriptName, const CommandCall& call) {
  return Invoke(FindCommand(FindModule(root, modulePath), scriptName), call);
}

}  // namespace CommandInvoker
