#include "commands/policy/IsBREPLoaded.h"

#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

QEX_DEFINE_EXPORTED_PROPERTIES(IsBREPLoaded, QEX_IS_BREP_LOADED_PROPERTIES)

CommandBase* IsBREPLoaded::CreateCommandObject() { return new IsBREPLoaded(); }

IsBREPLoaded::IsBREPLoaded() { RegisterReflectionInfo(); }

// Out of line, so that the exported class exports them.
IsBREPLoaded::IsBREPLoaded(const IsBREPLoaded& other) = default;
IsBREPLoaded& IsBREPLoaded::operator=(const IsBREPLoaded& other) = default;

IsBREPLoaded::~IsBREPLoaded() = default;

std::uint64_t IsBREPLoaded::SizeOfImpl() const { return sizeof(IsBREPLoaded); }

void IsBREPLoaded::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("IsBREPLoaded", L"Determines whether BREP has been imported in the Product Structure.");
  QEX_REGISTER_PROPERTIES(QEX_IS_BREP_LOADED_PROPERTIES);
  RegisterArgumentList(*this, {});
}

void IsBREPLoaded::RunImpl() {
  // An entry counts even when its container is null.
  returnValue_ = !GetVizProductStructure()->GetAllVizPartContainers().empty();
}

}  // namespace Tarv::Qex
