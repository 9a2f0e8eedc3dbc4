#pragma once
/// The one helper header of the command tests: calls through the generic call path (the root
/// module's commands, or any module's by its path), makers and readers of values, what a call
/// threw, and the fixture of the tests that call commands on a clean platform state.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/CommandInvoker.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "framework/MessageException.h"
#include "module/QexCommandsEntry.h"
#include "support/ScopedPlatformState.h"

namespace support {

/// The whole module tree, built once per object.
class QexCommandCall {
 public:
  QexCommandCall() : root_(CreateAndInitQexCommands()) {}

  /// Runs one command of "QEX".
  std::shared_ptr<WeakValue> operator()(const std::string& scriptName, const CommandCall& call = {}) const {
    return CommandInvoker::Invoke(*root_, "QEX", scriptName, call);
  }
  /// Runs one command of the module at `modulePath` ("QEX.Policy.Export.Orlo").
  std::shared_ptr<WeakValue> operator()(const std::string& modulePath, const std::string& scriptName,
                                        const CommandCall& call) const {
    return CommandInvoker::Invoke(*root_, modulePath, scriptName, call);
  }
  /// The command object, filled from `call` but not run: for several runs of one object.
  std::shared_ptr<CommandBase> Prepare(const std::string& scriptName, const CommandCall& call = {}) const {
    return CommandInvoker::Prepare(CommandInvoker::FindCommand(*root_, scriptName), call);
  }
  const ZOLStrongModule& Root() const { return *root_; }

 private:
  std::shared_ptr<ZOLStrongModule> root_;
};

inline std::shared_ptr<const WeakValue> Text(const std::wstring& value) {
  return ZOLCommandsNamespace::WStringType::CreateWeakValue(value);
}
inline std::shared_ptr<const WeakValue> Flag(bool value) {
  return ZOLCommandsNamespace::BoolType::CreateWeakValue(value);
}
inline std::shared_ptr<const WeakValue> Number(int value) {
  return ZOLCommandsNamespace::IntType::CreateWeakValue(value);
}

/// The value of a result read with its strong type; a failed read fails the test.
template <class TypeT, class T = typename TypeT::HeldType>
T Read(const std::shared_ptr<WeakValue>& value) {
  T out{};
  EXPECT_TRUE(value && TypeT::Extract(*value, out)) << "result is not a " << TypeT::GetName();
  return out;
}

inline std::wstring AsText(const std::shared_ptr<WeakValue>& value) {
  return Read<ZOLCommandsNamespace::WStringType>(value);
}
inline bool AsFlag(const std::shared_ptr<WeakValue>& value) { return Read<ZOLCommandsNamespace::BoolType>(value); }
inline std::vector<std::wstring> AsTexts(const std::shared_ptr<WeakValue>& value) {
  return Read<ZOLCommandsNamespace::VectorOfWStringType>(value);
}
inline std::vector<int> AsNumbers(const std::shared_ptr<WeakValue>& value) {
  return Read<ZOLCommandsNamespace::VectorOfIntType>(value);
}

/// A command object's "returnValue", read through its property.
inline std::shared_ptr<WeakValue> ResultOf(CommandBase& command) {
  std::shared_ptr<WeakValue> result;
  command.GetReflectionInfo().GetProperties().GetPropertyValue("returnValue", result);
  return result;
}

/// The kinds of failure that the commands report.
enum class Failure { Runtime, InvalidArgument, Logic, Plain };

/// What a call threw, as "<kind>: <message>", or "(no exception)". A plain exception is the
/// module's message-only exception, which no more specific standard handler catches.
inline std::string Thrown(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::invalid_argument& e) {
    return std::string("invalid_argument: ") + e.what();
  } catch (const std::runtime_error& e) {
    return std::string("runtime_error: ") + e.what();
  } catch (const std::logic_error& e) {
    return std::string("logic_error: ") + e.what();
  } catch (const Tarv::Qex::MessageException& e) {
    return std::string("exception: ") + e.what();
  } catch (const std::exception& e) {
    return std::string("other ") + typeid(e).name() + ": " + e.what();
  } catch (...) {
    return "(not a std::exception)";
  }
  return "(no exception)";
}

/// The text that Thrown gives for a failure of that kind and message.
inline std::string Expected(Failure kind, const std::string& message) {
  switch (kind) {
    case Failure::Runtime:
      return "runtime_error: " + message;
    case Failure::InvalidArgument:
      return "invalid_argument: " + message;
    case Failure::Logic:
      return "logic_error: " + message;
    case Failure::Plain:
      return "exception: " + message;
  }
  return message;
}

/// The message of what a call threw, which must be a failure of that kind (else the test fails
/// and the whole of what was thrown comes back).
inline std::string MessageOf(Failure kind, const std::function<void()>& call) {
  std::string thrown = Thrown(call);
  const std::string prefix = Expected(kind, "");
  if (thrown.compare(0, prefix.size(), prefix) == 0) return thrown.substr(prefix.size());
  ADD_FAILURE() << "expected a failure \"" << prefix << "...\", got \"" << thrown << "\"";
  return thrown;
}

/// Every test starts and ends on the platform's default state, with a new module tree.
class CommandTest : public ::testing::Test {
 protected:
  std::shared_ptr<WeakValue> Call(const std::string& modulePath, const std::string& command,
                                  std::vector<std::shared_ptr<const WeakValue>> positional = {}) {
    return call_(modulePath, command, CommandCall{std::move(positional), {}});
  }
  std::shared_ptr<WeakValue> CallNamed(const std::string& modulePath, const std::string& command,
                                       const std::string& name, std::shared_ptr<const WeakValue> value) {
    return call_(modulePath, command, CommandCall{{}, {{name, std::move(value)}}});
  }
  /// A call that must fail with a plain exception; returns its message.
  std::string PlainFailure(const std::string& modulePath, const std::string& command,
                           std::vector<std::shared_ptr<const WeakValue>> positional = {}) {
    SCOPED_TRACE(modulePath + "." + command);
    return MessageOf(Failure::Plain, [&] { Call(modulePath, command, std::move(positional)); });
  }
  const ZOLStrongModule& Root() const { return call_.Root(); }

  ScopedPlatformState state_;
  QexCommandCall call_;
};

}  // namespace support
