/*
 * Sets the import's processor count unless a loaded ORLO component or a negative count rules it
 * out. Each outcome is told through the result text, and both refusals return before the library
 * is called.
 */
#include "commands/policy/SetProcessors.h"

#include <vector>

#include "TarvCore/PluginManager.h"
#include "ZOLQex/ZOLQexMultiProcess.h"

namespace Tarv::Qex {

void SetProcessors::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("SetProcessors", L"Sets the number of processors to use on import.");
  QEX_REGISTER_PROPERTIES(QEX_SET_PROCESSORS_PROPERTIES);
  RegisterArgumentList(*this, {"numProcs"});
}

void SetProcessors::RunImpl() {
  returnValue_ = L"Failure";
  if (IsOrloComponentLoaded()) {
    returnValue_ = L"Multi Processing is currently unavailable for Lumetta on ORLO";
    return;
  }
  // Must come before the cast to unsigned, which would turn -1 into a huge count. Zero passes and
  // goes to the library as it is.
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
      // Without a blank, find returns npos and substr keeps the whole name. So "ORLO" and "ORLO
      // Reader" match, but "ORLOX" does not.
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
