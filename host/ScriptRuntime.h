#pragma once
/// One script engine heap with the host's globals: `QEX` (the module tree), `print` and
/// `Host`. Destroying it runs the finalizers of every value object still alive, so it must
/// go before the module tree and the module's library.
#include <memory>
#include <string>
#include <vector>

#include <duktape.h>

#include "HeapState.h"
#include "ZOLCommandsInfra/ZOLStrongModule.h"

namespace qexhost {

class ScriptRuntime {
 public:
  /// `root` must outlive the runtime; `args` are the script's arguments (Host.args).
  ScriptRuntime(const ZOLStrongModule& root, const std::vector<std::string>& args);
  ~ScriptRuntime();
  ScriptRuntime(const ScriptRuntime&) = delete;
  ScriptRuntime& operator=(const ScriptRuntime&) = delete;

  /// Runs the script file (its name in UTF-8). An uncaught script error, a syntax error among
  /// them, is written to stderr as "error: FILE:LINE: " and its message; the result is then 1,
  /// else 0.
  int RunFile(const std::string& path);
  /// Runs script source (bytes from outside) under the file name `name`; as RunFile.
  int RunSource(const std::string& source, const std::string& name);

  /// Defines the global `name` (ASCII) as the native `function` taking `nargs` arguments, for
  /// an embedder's own globals beside the host's (the script benchmark's empty function).
  void DefineGlobalFunction(const char* name, duk_c_function function, duk_idx_t nargs);

 private:
  HeapState state_;  // the heap's user data: it goes after the heap
  duk_hthread* ctx_;
};

}  // namespace qexhost
