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
class Echo : public CommandBase {
  QEX_COMMAND(Echo)
  QEX_PROPERTY(Echo, std::wstring, Text, text_);
  QEX_PROPERTY(Echo, int, Count, count_) = 2;
  QEX_PROPERTY(Echo, std::wstring, ReturnValue, returnValue_);

 public:
  static int conversions;
  static void CountConversion(CommandBase*) { ++conversions; }
  using Counter = ObjectCounter<Echo>;

 private:
  Counter counter_;
};

/// "flag": no arguments, a bool result.
class Flag : public CommandBase {
  QEX_COMMAND(Flag)
  QEX_PROPERTY(Flag, bool, ReturnValue, returnValue_) = false;

 public:
  using Counter = ObjectCounter<Flag>;

 private:
  Counter counter_;
};

/// "other": a class that Echo's thunks must refuse.
class Other : public CommandBase {
  QEX_COMMAND(Other)
  QEX_PROPERTY(Other, double, ReturnValue, returnValue_) = 0.0;
};

/// "thrower": its result getter throws what `kind` selects, with `message`.
class Thrower : public CommandBase {
  QEX_COMMAND(Thrower)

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

/// Declarations that the registration functions refuse.
class WrongArgumentKind : public CommandBase {
  QEX_COMMAND(WrongArgumentKind)
  QEX_PROPERTY(WrongArgumentKind, std::wstring, Name, name_);
  QEX_PROPERTY(WrongArgumentKind, bool, ReturnValue, returnValue_) = false;
};

class WrongResultKind : public CommandBase {
  QEX_COMMAND(WrongResultKind)
  QEX_PROPERTY(WrongResultKind, int, ReturnValue, returnValue_) = 0;
};

class WrongPrimitiveArgument : public CommandBase {
  QEX_COMMAND(WrongPrimitiveArgument)
  QEX_PROPERTY(WrongPrimitiveArgument, int, Level, level_) = 0;
  QEX_PROPERTY(WrongPrimitiveArgument, bool, ReturnValue, returnValue_) = false;
};

class WrongNonPrimitiveResult : public CommandBase {
  QEX_COMMAND(WrongNonPrimitiveResult)
  QEX_PROPERTY(WrongNonPrimitiveResult, std::wstring, ReturnValue, returnValue_);
};

}  // namespace sample
