// The four accessor thunks: checks of the plain pair, the translation guard of the
// script-engine pair, and ownership of what the script-engine getter returns.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/QexCommandCall.h"
#include "support/SampleCommands.h"

namespace {

using sample::Echo;
using sample::Thrower;

// Sets and reads command members through two groups of static accessors, one taking a raw command
// pointer and one, with names ending in ES, taking the address of a shared pointer. The plain pair
// reports misuse as std::invalid_argument. In the ES pair a null address gives that same type, but
// a standard exception raised further in arrives as a plain std::exception with its message, while
// a thrown pointer or int passes as it is. CreateCommandObject returns raw pointers, so Make takes
// ownership and gives the ES calls an address to take.
std::shared_ptr<CommandBase> Make(CommandBase* command) { return std::shared_ptr<CommandBase>(command); }

TEST(PlainThunks, RefuseNullAndForeignCommandsWithInvalidArgument) {
  // The lambdas capture this variable by reference, so it has to outlive the loop that runs them.
  auto other = Make(sample::Other::CreateCommandObject());
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {"get null", [] { Echo::GetTextStatic(nullptr); }, "null command pointer in get static method"},
      {"set null", [] { Echo::SetTextStatic(nullptr, L"x"); }, "null command pointer in set static method"},
      {"get foreign", [&] { Echo::GetTextStatic(other.get()); }, "invalid command type pointer in get static method"},
      {"set foreign", [&] { Echo::SetCountStatic(other.get(), 3); },
       "invalid command type pointer in set static method"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(PlainThunks, ReachTheMemberThroughItsAccessors) {
  auto echo = Make(Echo::CreateCommandObject());
  Echo::SetTextStatic(echo.get(), L"abc");
  Echo::SetCountStatic(echo.get(), 7);
  EXPECT_EQ(Echo::GetTextStatic(echo.get()), L"abc");
  EXPECT_EQ(static_cast<Echo&>(*echo).GetCount(), 7);
}

// Null here is the address of the shared pointer itself. A valid address of an empty shared
// pointer is a different case with a different outcome, covered by the next test.
TEST(ScriptEngineThunks, NullAddressLeavesUntranslatedAsInvalidArgument) {
  EXPECT_THROW(Echo::GetTextStaticES(nullptr), std::invalid_argument);
  EXPECT_THROW(Echo::GetCountStaticES(nullptr), std::invalid_argument);
  EXPECT_THROW(Echo::SetTextStaticES(nullptr, L"x"), std::invalid_argument);
  EXPECT_EQ(support::MessageOf(support::Failure::InvalidArgument, [] { Echo::SetCountStaticES(nullptr, 1); }),
            "null command pointer in set static method");
}

TEST(ScriptEngineThunks, FailuresInsideArriveAsPlainExceptions) {
  // The address of this variable is valid, so the call gets past the check on the address and
  // fails on the command pointer it holds.
  std::shared_ptr<CommandBase> empty;
  auto other = Make(sample::Other::CreateCommandObject());
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {"get through empty pointer", [&] { Echo::GetTextStaticES(&empty); },
       "null command pointer in get static method"},
      {"primitive get through empty pointer", [&] { Echo::GetCountStaticES(&empty); },
       "null command pointer in get static method"},
      {"set on foreign class", [&] { Echo::SetTextStaticES(&other, L"x"); },
       "invalid command type pointer in set static method"},
      {"primitive set on foreign class", [&] { Echo::SetCountStaticES(&other, 1); },
       "invalid command type pointer in set static method"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      ADD_FAILURE() << "no exception";
    } catch (const std::logic_error&) {
      // std::invalid_argument derives from std::logic_error, so this handler, placed before the
      // one for std::exception, catches a failure that kept its type.
      ADD_FAILURE() << "the specific type must be lost";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(ScriptEngineThunks, MessagesAreCutTo2010Characters) {
  auto thrower = Make(Thrower::CreateCommandObject());
  // The lengths lie on both sides of the limit, and the final 'z' shows where the cut falls. With
  // 2010 the 'z' at index 2009 survives; with 2011 it stands at index 2010 and is dropped, leaving
  // 2010 times 'm'.
  for (std::size_t length :
       {std::size_t{0}, std::size_t{2009}, std::size_t{2010}, std::size_t{2011}, std::size_t{3000}}) {
    SCOPED_TRACE(length);
    std::string message(length, 'm');
    if (length) message[length - 1] = 'z';
    const Thrower::Throwing throwing(Thrower::Runtime, message);
    try {
      // The getter hands back an object the caller owns, so delete frees it should the call return
      // instead of throwing.
      delete Thrower::GetReturnValueStaticES(&thrower);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error&) {
      ADD_FAILURE() << "the runtime_error must become a plain exception";
    } catch (const std::exception& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.size(), std::min<std::size_t>(length, 2010));
      EXPECT_EQ(what, message.substr(0, 2010));
    }
  }
}

TEST(ScriptEngineThunks, SetTranslatesLikeGet) {
  auto thrower = Make(Thrower::CreateCommandObject());
  const Thrower::Throwing throwing(Thrower::Logic, "refused");
  try {
    Thrower::SetReturnValueStaticES(&thrower, L"x");
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument&) {
    ADD_FAILURE() << "must be translated";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "refused");
  }
}

TEST(ScriptEngineThunks, AllocationFailureArrivesAsPlainException) {
  auto thrower = Make(Thrower::CreateCommandObject());
  const Thrower::Throwing throwing(Thrower::BadAlloc);
  try {
    delete Thrower::GetReturnValueStaticES(&thrower);
    ADD_FAILURE() << "no exception";
  } catch (const std::bad_alloc&) {
    // std::bad_alloc derives from std::exception, so its handler has to come first; in the other
    // order the general handler would accept an untranslated exception and the test would pass.
    ADD_FAILURE() << "must be translated";
  } catch (const std::exception&) {
  }
}

TEST(ScriptEngineThunks, VORErrorPointerPassesAsTheSamePointer) {
  auto thrower = Make(Thrower::CreateCommandObject());
  VORError error;
  const Thrower::Throwing throwing(Thrower::Vor, {}, &error);
  try {
    delete Thrower::GetReturnValueStaticES(&thrower);
    ADD_FAILURE() << "no exception";
  } catch (VORError* caught) {
    // What is thrown is a pointer, so the address itself must match; error is a local of the test
    // and is still alive here.
    EXPECT_EQ(caught, &error);
  }
}

TEST(ScriptEngineThunks, ForeignExceptionTypesPassUnchanged) {
  auto thrower = Make(Thrower::CreateCommandObject());
  const Thrower::Throwing throwing(Thrower::Foreign);
  try {
    delete Thrower::GetReturnValueStaticES(&thrower);
    ADD_FAILURE() << "no exception";
  } catch (int value) {
    EXPECT_EQ(value, 42);
  }
}

TEST(ScriptEngineThunks, NonPrimitiveGetReturnsANewCallerOwnedCopyEachTime) {
  auto echo = Make(Echo::CreateCommandObject());
  Echo::SetTextStaticES(&echo, L"value");
  std::unique_ptr<std::wstring> first(Echo::GetTextStaticES(&echo));
  // Both results are held at the same moment, so different addresses prove two allocations; had
  // the first been freed, the second could have reused its address.
  std::unique_ptr<std::wstring> second(Echo::GetTextStaticES(&echo));
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(*first, L"value");
  *first = L"changed";
  EXPECT_EQ(Echo::GetTextStatic(echo.get()), L"value");
}

TEST(ScriptEngineThunks, PrimitivePairPassesByValue) {
  auto echo = Make(Echo::CreateCommandObject());
  Echo::SetCountStaticES(&echo, 9);
  EXPECT_EQ(Echo::GetCountStaticES(&echo), 9);
}

}  // namespace
