// Value objects on a heap of their own: each holds its value as itself, while it keeps the
// prototype that it was made with; the finalizer on that prototype frees the value of exactly
// the object that is collected, and a value whose object's prototype a script changes is
// dropped as it changes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "HeapState.h"
#include "PrototypeGuard.h"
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

// A heap with the host's state; Keep() makes value objects of Ints and keeps them as globals.
class ValueHeap : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx_ = duk_create_heap(nullptr, nullptr, nullptr, &state_, &Fatal);
    ASSERT_NE(ctx_, nullptr);
    qexhost::GuardValuePrototypes(ctx_);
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

TEST_F(ValueHeap, TheFinalizerFreesTheCollectedObjectsValueAlone) {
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

TEST_F(ValueHeap, AnObjectWhosePrototypeWasChangedIsFreedWhenCollected) {
  const char* const changes[] = {
      "Object.setPrototypeOf(value, {});",
      "Object.setPrototypeOf(value, null);",
      "value.__proto__ = {};",
      "var p = Object.getPrototypeOf(value); Object.setPrototypeOf(value, {}); Object.setPrototypeOf(value, p);",
  };
  for (const char* change : changes) {
    const auto value = Keep("value", 11);
    Eval(std::string(change) + " value = null; Duktape.gc(); Duktape.gc();");
    duk_pop(ctx_);
    EXPECT_EQ(Live(), 0u) << change;
    EXPECT_EQ(value.use_count(), 1) << change;
  }
}

// Every way a script changes a prototype drops the value at once, before any collection and
// whether or not the object is used in between; setting the prototype it has changes nothing.
TEST_F(ValueHeap, APrototypeChangeDropsTheValueAsItHappens) {
  struct Case {
    const char* change;
    bool held;
  };
  const Case cases[] = {
      {"Object.setPrototypeOf(value, {});", false},
      {"Reflect.setPrototypeOf(value, {});", false},
      {"value.__proto__ = {};", false},
      {"Object.setPrototypeOf(value, null);", false},
      {"var p = Object.getPrototypeOf(value); Object.setPrototypeOf(value, {}); Object.setPrototypeOf(value, p);",
       false},
      {"var p = value.__proto__; value.__proto__ = {}; value.__proto__ = p;", false},
      {"var p = Object.getPrototypeOf(value); Reflect.setPrototypeOf(value, {}); Reflect.setPrototypeOf(value, p);",
       false},
      {"Object.setPrototypeOf(value, Object.getPrototypeOf(value));", true},
      {"value.__proto__ = value.__proto__;", true},
      {"try { Object.setPrototypeOf(value, 1); } catch (e) {}", true},
      {"Reflect.setPrototypeOf(value, value);", true},
  };
  for (const Case& c : cases) {
    const auto value = Keep("value", 17);
    Eval(c.change);
    duk_pop(ctx_);
    EXPECT_EQ(Live(), c.held ? 1u : 0u) << c.change;
    EXPECT_EQ(value.use_count(), c.held ? 2 : 1) << c.change;
    EXPECT_EQ(HeldBy("value"), c.held ? value : nullptr) << c.change;
  }
}

// What holds no value but stands for one: an object that lost its value with its prototype
// (marked as it lost it, whatever prototype it gets then), or one with a value prototype of its
// own. Objects that merely inherit from either, proxies and plain objects stand for nothing.
TEST_F(ValueHeap, AnObjectThatWasAValueStaysOneThatHoldsNone) {
  struct Case {
    const char* code;
    bool empty;
  };
  const Case cases[] = {
      {"Object.setPrototypeOf(value, null); value", true},
      {"value.__proto__ = Object.prototype; value", true},
      {"var p = Object.getPrototypeOf(value); Reflect.setPrototypeOf(value, {}); Object.setPrototypeOf(value, p); "
       "value",
       true},
      {"Duktape.fin(value)(value); value", true},
      {"Object.create(Object.getPrototypeOf(value))", true},
      {"Object.setPrototypeOf(value, null); Object.create(value)", false},
      {"Object.setPrototypeOf(value, null); new Proxy(value, {})", false},
      {"Object.create(value)", false},
      {"({})", false},
      {"Object.create(null)", false},
  };
  for (const Case& c : cases) {
    Keep("value", 19);
    Eval(c.code);
    EXPECT_EQ(GetHeldValue(ctx_, -1), nullptr) << c.code;
    EXPECT_EQ(qexhost::IsEmptyValueObject(ctx_, -1), c.empty) << c.code;
    duk_pop(ctx_);
  }
}

// The guarded operations answer as the engine's own: results, errors and the __proto__ getter.
TEST_F(ValueHeap, TheGuardedOperationsAnswerAsTheEnginesOwn) {
  struct Case {
    const char* code;
    const char* answer;
  };
  const Case cases[] = {
      {"var o = {}, p = {x: 1}; String(Object.setPrototypeOf(o, p) === o && o.x === 1)", "true"},
      {"var o = {}; String(Reflect.setPrototypeOf(o, Array.prototype) && Array.isArray(o) === false && "
       "Object.getPrototypeOf(o) === Array.prototype)",
       "true"},
      {"var o = {}; String(Reflect.setPrototypeOf(Object.preventExtensions(o), {}))", "false"},
      {"var o = {}; o.__proto__ = {y: 2}; String(o.y + (o.__proto__.y === 2 ? 1 : 0))", "3"},
      {"var o = {}; o.__proto__ = 5; String(Object.getPrototypeOf(o) === Object.prototype)", "true"},
      {"try { Object.setPrototypeOf(undefined, {}); 'set'; } catch (e) { e.name; }", "TypeError"},
      {"try { var a = {}, b = Object.create(a); Object.setPrototypeOf(a, b); 'set'; } catch (e) { e.name; }",
       "TypeError"},
      {"String(Object.setPrototypeOf(7, null))", "7"},
  };
  for (const Case& c : cases) {
    Eval(c.code);
    EXPECT_STREQ(duk_safe_to_string(ctx_, -1), c.answer) << c.code;
    duk_pop(ctx_);
  }
}

// The engine reuses the memory of a collected object: an object made later in its place by the
// script holds nothing of the value that the collected one held.
TEST_F(ValueHeap, AnObjectMadeWhereACollectedValueWasHoldsNothing) {
  Keep("value", 13);
  Eval(
      "var prototype = Object.getPrototypeOf(value); Object.setPrototypeOf(value, {}); value = null; Duktape.gc();"
      "var made = []; for (var i = 0; i < 100; ++i) made.push(Object.create(prototype)); made;");
  for (duk_uarridx_t i = 0; i < 100; ++i) {
    duk_get_prop_index(ctx_, -1, i);
    EXPECT_EQ(GetHeldValue(ctx_, -1), nullptr) << "object " << i;
    duk_pop(ctx_);
  }
  duk_pop(ctx_);
}

}  // namespace
