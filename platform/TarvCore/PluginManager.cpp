/*
 * Holds the process-wide list of plug-in factories, which the manager owns and hands out as raw
 * pointers. Such a pointer stays good until its factory is removed or the list is cleared; adding
 * further factories does not move the existing ones.
 */
#include "TarvCore/PluginManager.h"

#include <algorithm>

namespace TarvCore {

PluginInfo::PluginInfo(std::string name, bool component, std::string componentName)
    : m_name(std::move(name)), m_componentName(std::move(componentName)), m_component(component) {}
std::string PluginInfo::GetName() const { return m_name; }
bool PluginInfo::IsComponent() const { return m_component; }
std::string PluginInfo::GetComponentName() const { return m_componentName; }

APluginFactory::APluginFactory() = default;
APluginFactory::~APluginFactory() = default;

PluginFactory::PluginFactory(PluginInfo info) : m_info(std::move(info)) {}
PluginFactory::~PluginFactory() = default;
PluginInfo PluginFactory::GetInfo() const { return m_info; }

PluginManager& PluginManager::Instance() {
  // Built on the first call; C++ runs this construction once even when several threads arrive
  // together.
  static PluginManager instance;
  return instance;
}

PluginManager::PluginManager() = default;
PluginManager::~PluginManager() = default;

std::vector<APluginFactory*> PluginManager::GetPlugins() const {
  std::vector<APluginFactory*> result;
  result.reserve(m_plugins.size());
  // The result is a snapshot, so later additions and removals do not show in it.
  for (const auto& plugin : m_plugins) result.push_back(plugin.get());
  return result;
}

APluginFactory* PluginManager::AddPlugin(std::unique_ptr<APluginFactory> factory) {
  m_plugins.push_back(std::move(factory));
  return m_plugins.back().get();
}

bool PluginManager::RemovePlugin(const APluginFactory* factory) {
  // A null argument matches the first null item, so each such call removes one of them.
  const auto found = std::find_if(m_plugins.begin(), m_plugins.end(),
                                  [factory](const auto& plugin) { return plugin.get() == factory; });
  if (found == m_plugins.end()) return false;
  // Erasing destroys the factory, so the caller's pointer must not be used after a true result.
  m_plugins.erase(found);
  return true;
}

void PluginManager::Clear() { m_plugins.clear(); }

}  // namespace TarvCore
