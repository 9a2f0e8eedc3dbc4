#pragma once
/// Calls of the root module's commands through the generic call path, and readers of what they
/// return or throw, for the command tests.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "ZOLCommandsInfra/CommandInvoker.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "framework/MessageException.h"
#include "module/QexCommandsEntry.h"

namespace support {

/// The whole module tree, built once per object; Call runs one command of "QEX".
class QexCommandCall {
 public:
  QexCommandCall() : root_(CreateAndInitQexCommands()) {}

  std::shared_ptr<WeakValue> operator()(const std::string& scriptName, const CommandCall& call = {}) const {
    return CommandInvoker::Invoke(*root_, "QEX", scriptName, call);
  }
  /// The command object, filled from `call` but not run: for several runs of one object.
  std::shared_ptr<CommandBase> Prepare(const std::string& scriptName, const CommandCall& call = {}) const {
    return CommandInvoker::Prepare(CommandInvoker::FindCommand(*root_, scriptName), call);
  }
  const ZOLStrongModule& Root() const { return *root_; }

 private:
  std::shared_ptr<ZOLStrongModule> root_;
};

/// The value of a result read with its strong type; a failed read fails the test.
template <class TypeT, class T = typename TypeT::HeldType>
T Read(const std::shared_ptr<WeakValue>& value) {
  T out{};
  EXPECT_TRUE(value && TypeT::Extract(*value, out)) << "result is not a " << TypeT::GetName();
  return out;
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
  }
  return "(no exception)";
}

/// The text that Thrown gives for a failure of that kind and message.
inline std::string Expected(Failure kind, const std::string& message) {
  switch (kind) {
    case Failure::Runtime: return "runtime_error: " + message;
    case Failure::InvalidArgument: return "invalid_argument: " + message;
    case Failure::Logic: return "logic_error: " + message;
    case Failure::Plain: return "exception: " + message;
  }
  return message;
}

}  // namespace support
