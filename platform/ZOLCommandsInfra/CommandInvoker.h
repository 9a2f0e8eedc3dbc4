#pragma once
/// The host-side call path of a command: find it in the module tree, create it through its
/// factory, fill it from positional and named script values, run it and read "returnValue".
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZOLCommandsInfra/ZOLStrongModule.h"

/// The script values of one call.
struct TARV_PLATFORM_API CommandCall {
  std::vector<std::shared_ptr<const WeakValue>> positional;
  /// Named values; optional properties go through the command's options constructor.
  std::vector<std::pair<std::string, std::shared_ptr<const WeakValue>>> named;
};

namespace CommandInvoker {

/// The module reached from `root` by a path of short names separated by '.', the first being
/// the root's own ("QEX.Policy.Export.STL"); throws std::invalid_argument for an unknown one.
TARV_PLATFORM_API const ZOLStrongModule& FindModule(const ZOLStrongModule& root, const std::string& path);

/// The command of that script name in `module`; throws std::invalid_argument when absent.
TARV_PLATFORM_API const ZOLStrongModule::CommandInfo& FindCommand(const ZOLStrongModule& module,
                                                                  const std::string& scriptName);

/// Throws the std::invalid_argument of Prepare when the command has no form that takes `count`
/// positional values; callers check this before they convert any value.
TARV_PLATFORM_API void RequireArgumentCount(const ZOLStrongModule::CommandInfo& command, std::size_t count);

/// Creates the command and fills it, without running it. Positional values select the
/// argument list with that many names (its conversion function runs after the filling).
/// Throws std::invalid_argument naming the property and the expected type for a value that
/// does not convert, and for an argument count or a name the command does not have.
TARV_PLATFORM_API std::shared_ptr<CommandBase> Prepare(const ZOLStrongModule::CommandInfo& command,
                                                       const CommandCall& call);

/// Prepares and runs the command and returns its "returnValue". The command's own exceptions
/// pass through unchanged.
TARV_PLATFORM_API std::shared_ptr<WeakValue> Invoke(const ZOLStrongModule::CommandInfo& command,
                                                    const CommandCall& call);
/// Invoke for a caller that reads a text result itself: a result of the wide-text type is moved
/// into `text` and the value returned is null; a result of any other type comes back as Invoke
/// gives it, `text` as it was.
TARV_PLATFORM_API std::shared_ptr<WeakValue> InvokeReadingText(const ZOLStrongModule::CommandInfo& command,
                                                               const CommandCall& call, std::wstring& text);
TARV_PLATFORM_API std::shared_ptr<WeakValue> Invoke(const ZOLStrongModule& root, const std::string& modulePath,
                                                    const std::string& scriptName, const CommandCall& call);

}  // namespace CommandInvoker
