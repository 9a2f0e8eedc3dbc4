#include "commands/policy/SetProcessors.h"

#include <vector>

#include "TarvCore/PluginManager.h"
#include "ZOLQex/ZOLQexMultiProcess.h"

namespace Tarv::Qex {

void SetProcessors::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("SetProcessors", L"Sets the number of processors to use on import.");
  // The result comes before the argument in this command's reflection information.
  QEX_REGISTER_RESULT(NonPrimitive, ZOLCommandsNamespace::WStringType, L"Success or Failure.",
                      CommandBase::EMPTY_DETAILED_DESCRIPTION);
  QEX_REGISTER_ARGUMENT(Primitive, ZOLCommandsNamespace::IntType, NumProcs, "numProcs",
                        L"The number of processors to use for Qexlink loading. Defaults to the number of processor "
                        L"cores available on the machine.",
                        L"Specify 1 for single processing; 0 to use all available processors.", CommandBase::Required);
  RegisterArgumentList(*this, {"numProcs"});
}

void SetProcessors::RunImpl() {
  returnValue_ = L"Failure";
  if (IsOrloComponentLoaded()) {
    returnValue_ = L"Multi Processing is currently unavailable for Lumetta on ORLO";
    return;
  }
  if (numProcs_ < 0) {
    returnValue_ = L"Invalid number of input processors";
    return;
  }
  ZOLQexMultiProcess::SetNumberOfProcessorsToUse(static_cast<unsigned int>(numProcs_));
  returnValue_ = L"Success";
}

bool SetProcessors::IsOrloComponentLoaded() const {
  bool found = false;
  try {
    const std::vector<TarvCore::APluginFactory*> plugins = TarvCore::PluginManager::Instance().GetPlugins();
    for (const TarvCore::APluginFactory* factory : plugins) {
      if (!factory) continue;
      const TarvCore::PluginInfo info = factory->GetInfo();
      if (!info.IsComponent()) continue;
      const std::string name = info.GetComponentName();
      if (name.substr(0, name.find(' ')) == "ORLO") {
        found = true;
        break;
      }
    }
  } catch (...) {
    // A plug-in that cannot describe itself ends the walk; what was found so far stands.
  }
  return found;
}

}  // namespace Tarv::Qex
