#pragma once
/// The factory pair of a command class and the protocol by which a module registers it. One
/// template serves all command classes; the host calls the factories whenever it needs a new
/// object of the command or of its options constructor.
#include <memory>

#include "ZOLCommandsInfra/CommandBase.h"
#include "ZOLCommandsInfra/CommandOptionsConstructor.h"
#include "ZOLCommandsInfra/ZOLStrongModule.h"
#include "framework/CommandAllocation.h"

namespace Tarv::Qex {

/// A new command of class X, owned by the returned pointer; made in one allocation with its
/// shared count when X allows it (framework/CommandAllocation.h), else by X's factory.
template <class X>
std::shared_ptr<CommandBase> CreateCommand() {
  if constexpr (detail::AllocatesWithItsCount<X>::value)
    return std::allocate_shared<X>(detail::CommandAllocator<X>());
  else
    return std::shared_ptr<CommandBase>(X::CreateCommandObject());
}

/// A new options constructor around a new command of class X.
template <class X>
std::shared_ptr<CommandBase> CreateCommandOptionsConstructor() {
  std::shared_ptr<CommandBase> command = CreateCommand<X>();
  return std::make_shared<CommandOptionsConstructor>(command);
}

/// Registers X in `module`: a prototype with its factory, and, when X has an optional property,
/// an options constructor around a second prototype with the second factory. Every object made
/// here dies before the function returns.
template <class X>
void RegisterCommand(ZOLStrongModule& module) {
  std::shared_ptr<CommandBase> prototype = CreateCommand<X>();
  module.Register(*prototype, &CreateCommand<X>);
  if (prototype->GetReflectionInfo().ContainsOptionalProperties()) {
    std::shared_ptr<CommandBase> second = CreateCommand<X>();
    {
      CommandOptionsConstructor options(second);
      module.Register(options, &CreateCommandOptionsConstructor<X>);
    }
    second.reset();
  }
  prototype.reset();
}

}  // namespace Tarv::Qex
