#include "ZOLCommandsInfra/CommandBase.h"

#include <utility>

#include "ZOLCommandsInfra/WarningLog.h"
#include "ZOLCommandsInfra/WeakValue.h"

const std::wstring CommandBase::EMPTY_DETAILED_DESCRIPTION;

#if defined(_WIN32)
// A user of the DLL reaches these through its import table whenever it takes their address
// (binds them to a reference), so the DLL must hold and export a definition of its own.
constexpr PropertyBase::InOutType CommandBase::In;
constexpr PropertyBase::InOutType CommandBase::Out;
constexpr PropertyBase::ArgRequirement CommandBase::Required;
constexpr PropertyBase::ArgRequirement CommandBase::Optional;
#endif

CommandBase::CommandBase() = default;

CommandBase::CommandBase(const CommandBase& other) {
  reflectionInfo_.SetCommandInfo(other.reflectionInfo_.GetScriptName(), other.reflectionInfo_.GetDescriptionText());
}

CommandBase& CommandBase::operator=(const CommandBase& other) {
  if (this != &other) {
    // The properties stay bound to this object; only the naming is taken over.
    reflectionInfo_.SetCommandInfo(other.reflectionInfo_.GetScriptName(), other.reflectionInfo_.GetDescriptionText());
  }
  return *this;
}

CommandBase::~CommandBase() = default;

bool CommandBase::IsAConstructor() const { return false; }

std::shared_ptr<WeakValue> CommandBase::GetWeakReturnValue() const {
  std::shared_ptr<WeakValue> value;
  if (const PropertyBase* result = reflectionInfo_.GetReturnValue()) result->GetWeakValue(value);
  return value ? value : WeakValue::CreateNullWeakValue();
}

void CommandBase::RegisterCommandInfo(const std::string& scriptName, const std::wstring& description) {
  reflectionInfo_.SetCommandInfo(scriptName, description);
}

void CommandBase::RegisterArgList(ArgumentList& list, ConversionFunction conversion) {
  reflectionInfo_.RegisterArgList(list, conversion);
}

void CommandBase::RegisterArgList(ArgumentList&& list, ConversionFunction conversion) {
  reflectionInfo_.RegisterArgList(std::move(list), conversion);
}

void CommandBase::LogWarningMessage(const std::wstring& text, int level) const { ZOLWarningLog::Write(text, level); }

void CommandBase::Register(const PropertyBase& property) { reflectionInfo_.RegisterProperty(property); }
void CommandBase::Register(PropertyBase&& property) { reflectionInfo_.RegisterProperty(std::move(property)); }

std::string CommandBase::GetCommandName() const { return reflectionInfo_.GetScriptName(); }
