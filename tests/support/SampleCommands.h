#pragma once
// Small commands of the framework tests' own, where no real command shows a behaviour.
#include <string>
#include <utility>
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"

namespace sample {

/// A wide-string type that claims to be primitive, and an int type that claims not to be:
/// both make the registration functions refuse a declaration.
class PrimitiveTextType : public ZOLCommandsNamespace::detail::BasicStrongType<std::wstring> {
 public:
  static const PrimitiveTextType& GetInstance();
  static bool Extract(const WeakValue& value, std::wstring& out) { return GetInstance().ExtractValue(value, out); }
  static std::shared_ptr<WeakValue> CreateWeakValue(const std::wstring& value) { return GetInstance().Wrap(value); }

 private:
  PrimitiveTextType();
};

class NonPrimitiveIntType : public ZOLCommandsNamespace::detail::BasicStrongType<int> {
 public:
  static const NonPrimitiveIntType& GetInstance();
  static bool Extract(const WeakValue& value, int& out) { return GetInstance().ExtractValue(value, out); }
  static std::shared_ptr<WeakValue> CreateWeakValue(const int& value) { return GetInstance().Wrap(value); }

 private:
  NonPrimitiveIntType();
};

/// Counts the live objects and the constructions of the class that holds one.
template <class Owner>
struct ObjectCounter {
  ObjectCounter() { ++live, ++constructions; }
  ObjectCounter(const ObjectCounter&) : ObjectCounter() {}
  ~ObjectCounter() { --live; }
  static inline int live = 0;
  static inline int constructions = 0;

  /// Counts the constructions from zero while it lives and puts the former count back, so that
  /// no test resets the count by hand.
  class Counting {
   public:
    Counting() : former_(constructions) { constructions = 0; }
    ~Counting() { constructions = former_; }
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;

   private:
    int former_;
  };
};

/// "echo": a required text, an optional count and a text result (the text repeated).
#define SAMPLE_ECHO_PROPERTIES(ARGUMENT, RESULT)                                                                  \
  ARGUMENT(ZOLCommandsNamespace::WStringType, Text, text_, {}, Required, "text", L"The text.");                   \
  ARGUMENT(ZOLCommandsNamespace::IntType, Count, count_, 2, Optional, "count", L"How often.", L"At least once."); \
  RESULT(ZOLCommandsNamespace::WStringType, L"The repeated text.");
class Echo : public CommandBase {
  QEX_COMMAND(Echo, SAMPLE_ECHO_PROPERTIES)

 public:
  static int conversions;
  static void CountConversion(CommandBase*) { ++conversions; }
  using Counter = ObjectCounter<Echo>;

 private:
  Counter counter_;
};

/// "flag": no arguments, a bool result.
#define SAMPLE_FLAG_PROPERTIES(ARGUMENT, RESULT) RESULT(ZOLCommandsNamespace::BoolType, L"Always true.");
class Flag : public CommandBase {
  QEX_COMMAND(Flag, SAMPLE_FLAG_PROPERTIES)

 public:
  using Counter = ObjectCounter<Flag>;

 private:
  Counter counter_;
};

/// "other": a class that Echo's thunks must refuse.
#define SAMPLE_OTHER_PROPERTIES(ARGUMENT, RESULT) RESULT(ZOLCommandsNamespace::DoubleType, L"A number.");
class Other : public CommandBase {
  QEX_COMMAND(Other, SAMPLE_OTHER_PROPERTIES)
};

/// "thrower": its result getter throws what `kind` selects, with `message`. Its accessors are
/// its own, so its list is empty and it registers its result itself.
#define SAMPLE_THROWER_PROPERTIES(ARGUMENT, RESULT)
class Thrower : public CommandBase {
  QEX_COMMAND(Thrower, SAMPLE_THROWER_PROPERTIES)

 public:
  enum Kind { None, Runtime, Logic, BadAlloc, Vor, Foreign };
  std::wstring GetReturnValue() const;
  void SetReturnValue(const std::wstring& value);
  QEX_ACCESSOR_THUNKS(Thrower, ReturnValue, std::wstring)
  static Kind kind;
  static std::string message;
  static VORError* vorError;

  /// Makes the getter throw `kind` with `message` (Vor: `error`) while it lives; afterwards it
  /// throws nothing, whatever the test did.
  class Throwing {
   public:
    explicit Throwing(Kind throwing, std::string text = {}, VORError* error = nullptr) {
      kind = throwing;
      message = std::move(text);
      vorError = error;
    }
    ~Throwing() {
      kind = None;
      message.clear();
      vorError = nullptr;
    }
    Throwing(const Throwing&) = delete;
    Throwing& operator=(const Throwing&) = delete;
  };
};

/// Declarations that the registration functions refuse: the member's type chooses one form,
/// the strong type claims the other.
#define SAMPLE_WRONG_ARGUMENT_KIND_PROPERTIES(ARGUMENT, RESULT)               \
  ARGUMENT(PrimitiveTextType, Name, name_, {}, Required, "name", L"A name."); \
  RESULT(ZOLCommandsNamespace::BoolType, L"Unused.");
class WrongArgumentKind : public CommandBase {
  QEX_COMMAND(WrongArgumentKind, SAMPLE_WRONG_ARGUMENT_KIND_PROPERTIES)
};

#define SAMPLE_WRONG_RESULT_KIND_PROPERTIES(ARGUMENT, RESULT) RESULT(NonPrimitiveIntType, L"Unused.");
class WrongResultKind : public CommandBase {
  QEX_COMMAND(WrongResultKind, SAMPLE_WRONG_RESULT_KIND_PROPERTIES)
};

#define SAMPLE_WRONG_PRIMITIVE_ARGUMENT_PROPERTIES(ARGUMENT, RESULT) \
  ARGUMENT(NonPrimitiveIntType, Level, level_, 0, Required, "level", L"A level.");
class WrongPrimitiveArgument : public CommandBase {
  QEX_COMMAND(WrongPrimitiveArgument, SAMPLE_WRONG_PRIMITIVE_ARGUMENT_PROPERTIES)
};

#define SAMPLE_WRONG_NON_PRIMITIVE_RESULT_PROPERTIES(ARGUMENT, RESULT) RESULT(PrimitiveTextType, L"Unused.");
class WrongNonPrimitiveResult : public CommandBase {
  QEX_COMMAND(WrongNonPrimitiveResult, SAMPLE_WRONG_NON_PRIMITIVE_RESULT_PROPERTIES)
};

}  // namespace sample
