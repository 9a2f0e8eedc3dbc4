#pragma once
/// The module's shared library, loaded by file name at run time, and its entry.
#include <memory>
#include <string>

#include "ZOLCommandsInfra/ZOLStrongModule.h"

namespace qexhost {

class ModuleLibrary {
 public:
  /// The module built beside this executable (TarvQexCommands.so, TarvQexCommands.dll).
  static std::string DefaultPath();

  /// Loads the library; throws std::runtime_error naming the path and the loader's reason.
  explicit ModuleLibrary(const std::string& path);
  /// Unloads it: every object and value that its code made must be gone by then.
  ~ModuleLibrary();
  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;

  /// Calls the exported CreateAndInitQexCommands and returns the initialised root module.
  std::shared_ptr<ZOLStrongModule> CreateRoot() const;

 private:
  std::string path_;
  void* handle_;
};

}  // namespace qexhost
