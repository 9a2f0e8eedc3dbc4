// The template layer and the value-type pattern, through small value types of the test's own
// where the module's five cannot show a behaviour: the singleton check, script methods,
// translation of what a translated function throws, and the contract reports.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/ContractAssert.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLCommandsInfra/VORError.h"
#include "ZOLCommandsInfra/WeakValue.h"
#include "types/ElementFromVector.h"
#include "types/StrongStandardType.h"
#include "types/VizElementType.h"
#include "types/detail/ValueTypeImpl.h"

namespace layer_test {

/// What a probe's dump does: add its value, or throw.
enum class Failure { None, Standard, VorError, Other };

// The held data also says how its own dump shall behave, so a test picks the failure per value.
// The message is used only by Failure::Standard.
struct Probe {
  int value = 0;
  Failure failure = Failure::None;
  std::string message;
};

// It is thrown by address, so it must outlive the throw, and the test can check that the very same
// object arrives.
VORError theError;

/// A complete value type over Probe, with one script method.
class ProbeType : public Tarv::Qex::detail::ValueType<ProbeType, ZOLCommandsNamespace::StrongStandardType<Probe>> {
 public:
  // Static because Record is a static function with no type object at hand. It is shared by the
  // whole process, so a test clears it before use.
  static std::vector<int> ranWith;

 protected:
  DumpData GetDumpDataImpl(const Probe& probe) const override {
    switch (probe.failure) {
      case Failure::Standard:
        throw std::runtime_error(probe.message);
      case Failure::VorError:
        // This throws a pointer, which only a handler for the pointer type catches; a handler for
        // std::exception does not match it.
        throw &theError;
      case Failure::Other:
        // An int stands for everything that is neither a std::exception nor a VORError pointer.
        throw 42;
      case Failure::None:
        break;
    }
    DumpData data;
    data.AddIntItem("value", probe.value);
    return data;
  }

 private:
  // The constructor and kBaseName are private, so the pattern needs friendship to build the single
  // object and to read the name.
  friend Pattern;
  static constexpr const char* kBaseName = "Probe";
  static void Record(const Probe& probe) { ranWith.push_back(probe.value); }
  ProbeType() : ValueType("Probe", L"A probe.") {
    // This call is required in every value type's constructor: without it the first GetInstance
    // throws, as UnfinishedType shows.
    SetGetNonPrimitiveElementFromSTDVectorFunction(&Tarv::Qex::GetNonPrimitiveElementFromSTDVector<Probe>);
    Register(ZOLCommandsNamespace::StrongTypeMethod("record", reinterpret_cast<ZOLGenericFunction>(&Record)));
  }
};
std::vector<int> ProbeType::ranWith;

/// A value type whose constructor forgets its element-from-vector function.
class UnfinishedType
    : public Tarv::Qex::detail::ValueType<UnfinishedType, ZOLCommandsNamespace::StrongStandardType<Probe>> {
 private:
  friend Pattern;
  static constexpr const char* kBaseName = "Unfinished";
  // The element function is left unset on purpose, so that the check in GetInstance fires.
  UnfinishedType() : ValueType("Unfinished", L"Lacks its element function.") {}
};

/// A value type without a value for the undefined script value.
class NoUndefinedType
    : public Tarv::Qex::detail::ValueType<NoUndefinedType, ZOLCommandsNamespace::StrongStandardType<Probe>> {
 protected:
  // This one override decides all that the test below sees: CanGetFromUndefined is false, Extract
  // refuses undefined, and the host gets a null interface.
  bool GetFromUndefinedImpl(Probe&) const override { return false; }

 private:
  friend Pattern;
  static constexpr const char* kBaseName = "NoUndefined";
  NoUndefinedType() : ValueType("NoUndefined", L"Has no undefined value.") {
    SetGetNonPrimitiveElementFromSTDVectorFunction(&Tarv::Qex::GetNonPrimitiveElementFromSTDVector<Probe>);
  }
};

}  // namespace layer_test

namespace {

using layer_test::Failure;
using layer_test::NoUndefinedType;
using layer_test::Probe;
using layer_test::ProbeType;
using layer_test::UnfinishedType;

// The check runs once per process, on the first GetInstance. No other test may touch
// UnfinishedType before this one, or the expected exception would already be spent.
TEST(ValueTypeSingleton, ATypeWithoutElementFunctionFailsItsFirstGetInstanceOnly) {
  // The specific handlers come first because they derive from std::exception. Reaching one of them
  // means that the error left with a type the host is not meant to see.
  try {
    UnfinishedType::GetInstance();
    ADD_FAILURE() << "no check";
  } catch (const std::logic_error&) {
    ADD_FAILURE() << "not a plain exception";
  } catch (const std::runtime_error&) {
    ADD_FAILURE() << "not a plain exception";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(),
                 "The strong type (UnfinishedType) does not have the 'GetNonPrimitiveElementFromSTDVectorFunction' "
                 "set. You need to call 'SetGetNonPrimitiveElementFromSTDVectorFunction' in the constructor for this "
                 "strong type. ");
  }
  // The object stays stored, and the check does not run again.
  const UnfinishedType* first = nullptr;
  EXPECT_NO_THROW(first = &UnfinishedType::GetInstance());
  EXPECT_EQ(first, &UnfinishedType::GetInstance());
  EXPECT_EQ(UnfinishedType::GetName(), "Unfinished");
}

TEST(ValueTypeUndefined, ATypeWithoutUndefinedValueRefusesTheUndefinedValue) {
  // The value 4 differs from the default 0, so both a reset and a write by the refused read would
  // show.
  Probe out;
  out.value = 4;
  EXPECT_FALSE(NoUndefinedType::CanGetFromUndefined());
  EXPECT_FALSE(NoUndefinedType::Extract(WeakValue(), out));
  EXPECT_EQ(out.value, 4);
  EXPECT_EQ(NoUndefinedType::GetInstance().GetInitializeFromUndefinedFunctionInterface(), nullptr);
  try {
    NoUndefinedType::GetFromUndefinedPrimitive();
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error&) {
    ADD_FAILURE() << "not translated";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Called GetFromUndefined without checking CanGet");
  }
  // The function returns an owned pointer, so the result is deleted in case the call returns.
  EXPECT_THROW(delete NoUndefinedType::GetFromUndefinedNonPrimitive(), std::exception);
}

TEST(ValueTypeMethods, RunMethodCallsTheMethodWithTheValueAndAnswersUndefined) {
  ProbeType::ranWith.clear();
  Probe probe;
  probe.value = 7;
  // The value is passed by address and the empty braces mean no arguments.
  const auto result = ProbeType::GetInstance().RunMethod(&probe, "record", {});
  ASSERT_TRUE(result);
  // The answer is a real value object that holds nothing, not a null pointer.
  EXPECT_TRUE(result->HasNoType());
  EXPECT_EQ(ProbeType::ranWith, std::vector<int>{7});
}

// This error keeps its specific type, unlike the dump failures below, which are reduced to a plain
// std::exception.
TEST(ValueTypeMethods, AnUnknownMethodIsTheHostsError) {
  Probe probe;
  EXPECT_THROW(ProbeType::GetInstance().RunMethod(&probe, "missing", {}), std::invalid_argument);
}

TEST(ValueTypeTranslation, DumpFailuresLeaveAsPlainExceptionsCutTo2010Characters) {
  // 2010 is the longest message that survives whole and 2011 the first that loses a character; 0
  // and 1 cover the short end.
  const std::size_t lengths[] = {0, 1, 2010, 2011, 3000};
  for (std::size_t length : lengths) {
    SCOPED_TRACE(length);
    Probe probe;
    probe.failure = Failure::Standard;
    // The letters run from a to z and repeat, so a text that was shifted, and not just cut at its
    // end, would differ. For 2011 the last kept character is at index 2009, an h.
    for (std::size_t i = 0; i < length; ++i) probe.message.push_back(static_cast<char>('a' + i % 26));
    try {
      std::unique_ptr<std::wstring> text(ProbeType::DumpESNonPrimitive(probe));
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error&) {
      ADD_FAILURE() << "the specific type survived";
    } catch (const std::exception& error) {
      // substr stops at the end of a shorter message, so one expression serves all five lengths.
      EXPECT_EQ(std::string(error.what()), probe.message.substr(0, 2010));
    }
  }
}

TEST(ValueTypeTranslation, AVorErrorPointerAndOtherExceptionsPassUnchanged) {
  Probe probe;
  probe.failure = Failure::VorError;
  try {
    ProbeType::DumpESPrimitive(probe);
    ADD_FAILURE() << "no exception";
  } catch (VORError* error) {
    // The addresses are compared, so a copy of the error would not pass.
    EXPECT_EQ(error, &layer_test::theError);
  }
  probe.failure = Failure::Other;
  try {
    ProbeType::DumpESNonPrimitive(probe);
    ADD_FAILURE() << "no exception";
  } catch (int value) {
    EXPECT_EQ(value, 42);
  }
}

TEST(ValueTypeDump, TheDumpNamesTheTypeAndListsTheItems) {
  Probe probe;
  probe.value = 3;
  // The function returns a new string that the caller has to free.
  std::unique_ptr<std::wstring> text(ProbeType::DumpESNonPrimitive(probe));
  EXPECT_EQ(*text, L"Probe {value = 3}");
  EXPECT_EQ(ProbeType::GetInstance().Dump(probe, "").GetTypeName(), "Probe");
}

/// Records the contract reports of a test and restores the checks afterwards.
class ContractReports : public testing::Test {
 protected:
  // The texts are copied because the handler's pointers need not stay valid after the call.
  struct Report {
    std::string message;
    std::string file;
    int line;
  };
  // A static function, so that the handler, which has no fixture object, can reach the list.
  static std::vector<Report>& Reports() {
    static std::vector<Report> reports;
    return reports;
  }
  static void Record(const char* message, const char* file, int line) {
    // A null message is recorded as "(null)" and a null file as an empty string, since a
    // std::string must not be built from a null pointer.
    Reports().push_back({message ? message : "(null)", file ? file : "", line});
  }
  void SetUp() override {
    Reports().clear();
    previous_ = SetZOLContractHandler(&Record);
    wasOn_ = ZOLContractChecksOn;
  }
  // TearDown also runs after a failed ASSERT, so the old handler and switch come back in every
  // case.
  void TearDown() override {
    SetZOLContractHandler(previous_);
    ZOLContractChecksOn = wasOn_;
  }

 private:
  ZOLContractHandler previous_ = nullptr;
  bool wasOn_ = false;
};

TEST_F(ContractReports, NullDataIsReportedOnlyWhileChecksAreOn) {
  const auto& type = ProbeType::GetInstance();
  // The same calls run with checks off and then on. What they return is the same both times; the
  // switch adds only the reports.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    Reports().clear();
    ZOLContractChecksOn = on;
    void* data = nullptr;
    type.Delete(data);
    EXPECT_EQ(type.Duplicate(nullptr), nullptr);
    // A value of the type's name whose data pointer is null reads as nothing.
    WeakValue broken(data, "Probe", false);
    Probe out;
    out.value = 9;
    EXPECT_FALSE(ProbeType::Extract(broken, out));
    EXPECT_EQ(out.value, 9);
    if (!on) {
      EXPECT_TRUE(Reports().empty());
      continue;
    }
    // One report for each of the three calls, in call order: Delete, Duplicate, Extract. The first
    // two share their message, so only the line, 324 against 339, tells them apart; the third has
    // a null message.
    ASSERT_EQ(Reports().size(), 3u);
    EXPECT_EQ(Reports()[0].message, "Unexpected code path while deleting WeakValue.");
    EXPECT_EQ(Reports()[0].file, "StrongType_ZOL");
    EXPECT_EQ(Reports()[0].line, 324);
    EXPECT_EQ(Reports()[1].message, "Unexpected code path while deleting WeakValue.");
    EXPECT_EQ(Reports()[1].line, 339);
    EXPECT_EQ(Reports()[2].message, "(null)");
    EXPECT_EQ(Reports()[2].line, 210);
  }
}

TEST_F(ContractReports, SetDataIsFreedCopiedAndReadWithoutReports) {
  ZOLContractChecksOn = true;
  const auto& type = ProbeType::GetInstance();
  void* data = new Probe{5, Failure::None, "kept"};
  void* copy = type.Duplicate(data);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, data);
  EXPECT_EQ(static_cast<Probe*>(copy)->message, "kept");
  // Delete takes the pointer by reference and sets it to null. The copy has its own message
  // string, so it stays readable afterwards.
  type.Delete(data);
  EXPECT_EQ(data, nullptr);
  WeakValue owner(copy, "Probe", true);  // frees the copy through the type
  Probe out;
  EXPECT_TRUE(ProbeType::Extract(owner, out));
  EXPECT_EQ(out.value, 5);
  EXPECT_TRUE(Reports().empty());
}

}  // namespace
