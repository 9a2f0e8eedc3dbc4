#pragma once
// Helpers of the policy and option command tests: a fixture that builds the module tree on a
// clean platform state, calls through the generic call path, and readers of the results.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/CommandInvoker.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "module/QexCommandsEntry.h"
#include "support/ScopedPlatformState.h"

namespace policytest {

inline std::shared_ptr<const WeakValue> Text(const std::wstring& value) {
  return ZOLCommandsNamespace::WStringType::CreateWeakValue(value);
}
inline std::shared_ptr<const WeakValue> Flag(bool value) { return ZOLCommandsNamespace::BoolType::CreateWeakValue(value); }
inline std::shared_ptr<const WeakValue> Number(int value) { return ZOLCommandsNamespace::IntType::CreateWeakValue(value); }

inline std::wstring AsText(const std::shared_ptr<WeakValue>& value) {
  std::wstring out;
  EXPECT_TRUE(value && ZOLCommandsNamespace::WStringType::Extract(*value, out)) << "not a wide text";
  return out;
}
inline bool AsFlag(const std::shared_ptr<WeakValue>& value) {
  bool out = false;
  EXPECT_TRUE(value && ZOLCommandsNamespace::BoolType::Extract(*value, out)) << "not a bool";
  return out;
}
inline std::vector<std::wstring> AsTexts(const std::shared_ptr<WeakValue>& value) {
  std::vector<std::wstring> out;
  EXPECT_TRUE(value && ZOLCommandsNamespace::VectorOfWStringType::Extract(*value, out)) << "not a list of texts";
  return out;
}
inline std::vector<int> AsNumbers(const std::shared_ptr<WeakValue>& value) {
  std::vector<int> out;
  EXPECT_TRUE(value && ZOLCommandsNamespace::VectorOfIntType::Extract(*value, out)) << "not a list of integers";
  return out;
}

/// What a call threw: its message, and whether it was a plain exception (neither a
/// std::runtime_error nor a std::logic_error). `thrown` is false when the call returned.
struct Failure {
  bool thrown = false;
  bool plain = false;
  bool runtimeError = false;
  std::string message;
};

template <class F>
Failure FailureOf(F&& call) {
  Failure failure;
  try {
    call();
  } catch (const std::exception& e) {
    failure.thrown = true;
    failure.runtimeError = dynamic_cast<const std::runtime_error*>(&e) != nullptr;
    failure.plain = !failure.runtimeError && dynamic_cast<const std::logic_error*>(&e) == nullptr;
    failure.message = e.what();
  }
  return failure;
}

/// Every test starts and ends on the platform's default state, with a new module tree.
class PolicyCommandTest : public ::testing::Test {
 protected:
  std::shared_ptr<WeakValue> Call(const std::string& module, const std::string& command,
                                  std::vector<std::shared_ptr<const WeakValue>> positional = {}) {
    return CommandInvoker::Invoke(*root_, module, command, CommandCall{std::move(positional), {}});
  }
  std::shared_ptr<WeakValue> CallNamed(const std::string& module, const std::string& command, const std::string& name,
                                       std::shared_ptr<const WeakValue> value) {
    return CommandInvoker::Invoke(*root_, module, command, CommandCall{{}, {{name, std::move(value)}}});
  }
  /// A call that must fail with a plain exception; returns its message.
  std::string PlainFailure(const std::string& module, const std::string& command,
                           std::vector<std::shared_ptr<const WeakValue>> positional = {}) {
    const Failure failure = FailureOf([&] { Call(module, command, std::move(positional)); });
    EXPECT_TRUE(failure.thrown) << module << " " << command << " did not fail";
    EXPECT_TRUE(failure.plain) << module << " " << command << " failed with a specific exception: " << failure.message;
    return failure.message;
  }

  support::ScopedPlatformState state_;
  std::shared_ptr<ZOLStrongModule> root_ = CreateAndInitQexCommands();
};

}  // namespace policytest
