// The sample commands of the framework tests.
#include "support/SampleCommands.h"

#include <new>
#include <stdexcept>

namespace sample {

const PrimitiveTextType& PrimitiveTextType::GetInstance() {
  static const PrimitiveTextType* instance = new PrimitiveTextType();
  return *instance;
}
PrimitiveTextType::PrimitiveTextType()
    : BasicStrongType("PrimitiveText", L"A text that claims to be primitive.", true) {}

const NonPrimitiveIntType& NonPrimitiveIntType::GetInstance() {
  static const NonPrimitiveIntType* instance = new NonPrimitiveIntType();
  return *instance;
}
NonPrimitiveIntType::NonPrimitiveIntType()
    : BasicStrongType("NonPrimitiveInt", L"An int that claims not to be.", false) {}

int Echo::conversions = 0;

void Echo::RegisterReflectionInfo() {
  RegisterCommandInfo("echo", L"Repeats a text.");
  QEX_REGISTER_PROPERTIES(SAMPLE_ECHO_PROPERTIES);
  Tarv::Qex::RegisterArgumentList(*this, {"text", "count"});
  Tarv::Qex::RegisterArgumentList(*this, {}, &Echo::CountConversion);
}

void Echo::RunImpl() {
  returnValue_.clear();
  for (int i = 0; i < count_; ++i) returnValue_ += text_;
}

void Flag::RegisterReflectionInfo() {
  RegisterCommandInfo("flag", L"Sets a flag.");
  QEX_REGISTER_PROPERTIES(SAMPLE_FLAG_PROPERTIES);
  Tarv::Qex::RegisterArgumentList(*this, {});
}

void Flag::RunImpl() { returnValue_ = true; }

void Other::RegisterReflectionInfo() {
  RegisterCommandInfo("other", L"Another class.");
  QEX_REGISTER_PROPERTIES(SAMPLE_OTHER_PROPERTIES);
  Tarv::Qex::RegisterArgumentList(*this, {});
}

void Other::RunImpl() {}

Thrower::Kind Thrower::kind = Thrower::None;
std::string Thrower::message;
VORError* Thrower::vorError = nullptr;

void Thrower::RegisterReflectionInfo() {
  RegisterCommandInfo("thrower", L"Throws on reading.");
  QEX_REGISTER_RESULT(ZOLCommandsNamespace::WStringType, L"Never read.", CommandBase::EMPTY_DETAILED_DESCRIPTION);
  Tarv::Qex::RegisterArgumentList(*this, {});
}

void Thrower::RunImpl() {}

std::wstring Thrower::GetReturnValue() const {
  switch (kind) {
    case Runtime:
      throw std::runtime_error(message);
    case Logic:
      throw std::invalid_argument(message);
    case BadAlloc:
      throw std::bad_alloc();
    case Vor:
      throw vorError;
    case Foreign:
      throw 42;
    case None:
      break;
  }
  return L"fine";
}

void Thrower::SetReturnValue(const std::wstring&) { GetReturnValue(); }

void WrongArgumentKind::RegisterReflectionInfo() {
  RegisterCommandInfo("wrongArgument", L"Declares a primitive type as non-primitive.");
  QEX_REGISTER_PROPERTIES(SAMPLE_WRONG_ARGUMENT_KIND_PROPERTIES);
}
void WrongArgumentKind::RunImpl() {}

void WrongResultKind::RegisterReflectionInfo() {
  RegisterCommandInfo("wrongResult", L"Declares a non-primitive type as primitive.");
  QEX_REGISTER_PROPERTIES(SAMPLE_WRONG_RESULT_KIND_PROPERTIES);
}
void WrongResultKind::RunImpl() {}

void WrongPrimitiveArgument::RegisterReflectionInfo() {
  RegisterCommandInfo("wrongPrimitive", L"Declares a non-primitive type as primitive.");
  QEX_REGISTER_PROPERTIES(SAMPLE_WRONG_PRIMITIVE_ARGUMENT_PROPERTIES);
}
void WrongPrimitiveArgument::RunImpl() {}

void WrongNonPrimitiveResult::RegisterReflectionInfo() {
  RegisterCommandInfo("wrongNonPrimitive", L"Declares a primitive type as non-primitive.");
  QEX_REGISTER_PROPERTIES(SAMPLE_WRONG_NON_PRIMITIVE_RESULT_PROPERTIES);
}
void WrongNonPrimitiveResult::RunImpl() {}

}  // namespace sample
