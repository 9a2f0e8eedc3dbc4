// Value objects on a heap of their own: each holds its value as itself, through the prototype
// that it was made with; the finalizer on that prototype frees the value of exactly the object
// that is collected.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "HeapState.h"
#include "ValueObjects.h"
#include "ZOLCommandsInfra/StandardTypes.h"

namespace {

using qexhost::GetHeldValue;
using qexhost::HeapState;
using qexhost::PushValueObject;
using ZOLCommandsNamespace::IntType;

void Fatal(void*, const char* message) {
  std::fprintf(stderr, "script engine failure: %s\n", message ? message : "");
  std::abort();
}

// A heap with the host's state, its global `make()` pushing a new value object of an Int.
class ValueHeap : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx_ = duk_create_heap(nullptr, nullptr, nullptr, &state_, &Fatal);
    ASSERT_NE(ctx_, nullptr);
  }
  void TearDown() override { duk_destroy_heap(ctx_); }

  // Pushes a value object of `number` and keeps it as the global `name`.
  std::shared_ptr<WeakValue> Keep(const char* name, int number) {
    auto value = IntType::CreateWeakValue(number);
    PushValueObject(ctx_, value);
    duk_put_global_string(ctx_, name);
    return value;
  }

  // Runs `code`; the value it leaves is on top.
  void Eval(const std::string& code) {
    ASSERT_EQ(duk_peval_string(ctx_, code.c_str()), 0) << duk_safe_to_string(ctx_, -1);
  }

  // The value held by what `code` evaluates to.
  std::shared_ptr<WeakValue> HeldBy(const std::string& code) {
    Eval(code);
    auto held = GetHeldValue(ctx_, -1);
    duk_pop(ctx_);
    return held;
  }

  std::size_t Live() const { return state_.values.Size(); }

  HeapState state_;
  duk_context* ctx_ = nullptr;
};

TEST_F(ValueHeap, AnObjectHoldsItsOwnValueOnly) {
  const auto value = Keep("value", 7);
  EXPECT_EQ(HeldBy("value"), value);
  const char* const others[] = {
      "Object.create(value)",
      "Object.setPrototypeOf({}, value)",
      "(function () { var o = {}; o.__proto__ = value; return o; })()",
      "Object.create(Object.getPrototypeOf(value))",
      "new Proxy(value, {})",
      "({})",
  };
  for (const char* other : others) EXPECT_EQ(HeldBy(other), nullptr) << other;
  EXPECT_EQ(HeldBy("value"), value);
}

TEST_F(ValueHeap, TheFinalizerOnThePrototypeFreesTheCollectedObjectsValueAlone) {
  Keep("kept", 1);
  for (int i = 0; i < 100; ++i) {
    PushValueObject(ctx_, IntType::CreateWeakValue(i));
    duk_pop(ctx_);
  }
  // Heirs of the kept value are collected too; they free nothing of it.
  Eval("for (var i = 0; i < 10; ++i) Object.create(kept); Duktape.gc(); Duktape.gc();");
  duk_pop(ctx_);
  EXPECT_EQ(Live(), 1u);
  EXPECT_NE(HeldBy("kept"), nullptr);
  Eval("Object.getOwnPropertyNames(kept).length + ',' + Object.keys(Object.getPrototypeOf(kept)).length");
  EXPECT_STREQ(duk_get_string(ctx_, -1), "0,0");
  duk_pop(ctx_);
}

TEST_F(ValueHeap, TheFinalizerCannotBeReplacedAndCalledByHandEmptiesTheValue) {
  Keep("value", 3);
  Eval("try { Duktape.fin(value, function () {}); 'replaced'; } catch (e) { e.message; }");
  EXPECT_STREQ(duk_get_string(ctx_, -1), "not writable");
  duk_pop(ctx_);
  Eval("Duktape.fin(value)(value); Duktape.fin(value)(value);");
  duk_pop(ctx_);
  EXPECT_EQ(HeldBy("value"), nullptr);
  EXPECT_EQ(Live(), 0u);
}

TEST_F(ValueHeap, AnObjectWhosePrototypeWasChangedHoldsNothingFromThenOn) {
  Keep("value", 5);
  Eval("var prototype = Object.getPrototypeOf(value); Object.setPrototypeOf(value, {});");
  duk_pop(ctx_);
  EXPECT_EQ(HeldBy("value"), nullptr);
  EXPECT_EQ(Live(), 0u);
  Eval("Object.setPrototypeOf(value, prototype);");
  duk_pop(ctx_);
  EXPECT_EQ(HeldBy("value"), nullptr);
}

}  // namespace
