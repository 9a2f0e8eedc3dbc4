#pragma once
/// The host's plug-ins and what they say about themselves.
#include <memory>
#include <string>
#include <vector>

#include "PlatformExport.h"

namespace TarvCore {

/// What a plug-in is: its name and, for a component plug-in, the component's name.
class TARV_PLATFORM_API PluginInfo {
 public:
  explicit PluginInfo(std::string name = std::string(), bool component = false,
                      std::string componentName = std::string());
  std::string GetName() const;
  bool IsComponent() const;
  std::string GetComponentName() const;

 private:
  std::string m_name;
  std::string m_componentName;
  bool m_component;
};

/// Creates a plug-in and describes it.
class TARV_PLATFORM_API APluginFactory {
 public:
  APluginFactory();
  APluginFactory(const APluginFactory&) = delete;
  APluginFactory& operator=(const APluginFactory&) = delete;
  virtual ~APluginFactory();
  virtual PluginInfo GetInfo() const = 0;
};

/// A factory that describes itself with a fixed PluginInfo.
class TARV_PLATFORM_API PluginFactory : public APluginFactory {
 public:
  explicit PluginFactory(PluginInfo info);
  ~PluginFactory() override;
  PluginInfo GetInfo() const override;

 private:
  PluginInfo m_info;
};

/// The loaded plug-ins in load order.
class TARV_PLATFORM_API PluginManager {
 public:
  static PluginManager& Instance();

  PluginManager(const PluginManager&) = delete;
  PluginManager& operator=(const PluginManager&) = delete;

  /// The factories in load order; an item may be null.
  std::vector<APluginFactory*> GetPlugins() const;
  /// Adds a factory (null allowed, kept as a null item) and returns it.
  APluginFactory* AddPlugin(std::unique_ptr<APluginFactory> factory);
  /// Removes one factory; false when it is not loaded.
  bool RemovePlugin(const APluginFactory* factory);
  /// Removes every plug-in.
  void Clear();

 private:
  PluginManager();
  ~PluginManager();

  std::vector<std::unique_ptr<APluginFactory>> m_plugins;
};

}  // namespace TarvCore
