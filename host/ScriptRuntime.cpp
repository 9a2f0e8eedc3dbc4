#include "ScriptRuntime.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <duktape.h>

#include "EngineBoundary.h"
#include "EngineOps.h"
#include "ErrorCreation.h"
#include "HostObject.h"
#include "ModuleBinding.h"
#include "PickRays.h"
#include "PrototypeGuard.h"
#include "TarvCore/FilePath.h"
#include "TextEncoding.h"

namespace qexhost {

namespace {

// An error outside every catchpoint: the engine cannot go on.
void Fatal(void*, const char* message) {
  std::fprintf(stderr, "error: script engine failure: %s\n", message ? message : "");
  std::fflush(stderr);
  std::abort();
}

// print(...): the arguments as texts, separated by blanks, and a newline, to stdout.
void Print(duk_context* ctx) {
  const duk_idx_t count = duk_get_top(ctx);
  std::string line;
  for (duk_idx_t i = 0; i < count; ++i) {
    if (i > 0) line += ' ';
    line += EngineTextToUtf8(engine::ToText(ctx, i));
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

// The report of an uncaught script error: where it was made, from the engine's own record of
// the error (its fileName and lineNumber: the script's name as given and the line), then its
// message, led by its name unless it is a plain Error, and below it the script's frames. A
// thrown value that is no Error carries no line; the report then names the script alone.
std::string UncaughtErrorReport(duk_context* ctx, duk_idx_t index, const std::string& scriptName) {
  const duk_idx_t error = duk_normalize_index(ctx, index);
  if (!duk_is_error(ctx, error)) return scriptName + ": " + engine::ToText(ctx, error);
  std::string where = scriptName;
  engine::GetProperty(ctx, error, "fileName");
  if (duk_is_string(ctx, -1)) where = engine::ToText(ctx, -1);
  duk_pop(ctx);
  engine::GetProperty(ctx, error, "lineNumber");
  if (duk_is_number(ctx, -1) && duk_get_number(ctx, -1) >= 1) where += ":" + engine::ToText(ctx, -1);
  duk_pop(ctx);
  engine::GetProperty(ctx, error, "name");
  const std::string name = duk_is_string(ctx, -1) ? engine::ToText(ctx, -1) : std::string();
  duk_pop(ctx);
  const std::string message = engine::ErrorText(ctx, error);
  return where + ": " + (name.empty() || name == "Error" ? message : name + ": " + message) +
         RecordedFrames(ctx, error);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(TarvCore::PathFromUtf8(path), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read script \"" + path + "\"");
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace

ScriptRuntime::ScriptRuntime(const ZOLStrongModule& root, const std::vector<std::string>& args)
    : ctx_(duk_create_heap(nullptr, nullptr, nullptr, &state_, &Fatal)) {
  if (!ctx_) throw std::runtime_error("cannot create the script engine");
  // Setting up runs outside every native function: a script error here is reported by its text.
  try {
    GuardValuePrototypes(ctx_);
    InstallErrorHook(ctx_);
    BindModuleTree(ctx_, root);
    engine::Reserve(ctx_, 2);
    duk_push_global_object(ctx_);
    engine::PushFunction(ctx_, &engine::NativeFunction<&Print>, DUK_VARARGS);
    engine::PutProperty(ctx_, -2, "print");
    engine::PushFunction(ctx_, &engine::NativeFunction<&ConstructPickRay>, DUK_VARARGS);
    engine::PutProperty(ctx_, -2, "QEXPickRay");
    PushHostObject(ctx_, args);
    engine::PutProperty(ctx_, -2, "Host");
    duk_pop(ctx_);
  } catch (const engine::PendingScriptError&) {
    duk_destroy_heap(ctx_);
    throw std::runtime_error("cannot set up the script globals");
  } catch (...) {
    duk_destroy_heap(ctx_);
    throw;
  }
}

ScriptRuntime::~ScriptRuntime() { duk_destroy_heap(ctx_); }

void ScriptRuntime::DefineGlobalFunction(const char* name, duk_c_function function, duk_idx_t nargs) {
  engine::Reserve(ctx_, 2);
  duk_push_global_object(ctx_);
  try {
    engine::PushFunction(ctx_, function, nargs);
    engine::PutProperty(ctx_, -2, name);
  } catch (const engine::PendingScriptError&) {
    duk_pop(ctx_);
    throw std::runtime_error(std::string("cannot define the global ") + name);
  }
  duk_pop(ctx_);
}

int ScriptRuntime::RunFile(const std::string& path) { return RunSource(ReadFile(path), path); }

int ScriptRuntime::RunSource(const std::string& bytes, const std::string& path) {
  // The source and its name become engine text like every other text, so that its literals
  // are the strings a script means (a character beyond the first plane is a surrogate pair).
  const std::string source = BytesToEngineText(bytes);
  const std::string fileName = BytesToEngineText(path);
  // Kept for the hints of errors that its code makes, until it is run again (MemberHints.h).
  const std::string& kept = HeapStateOf(ctx_).sources[fileName] = source;
  const char* code = kept.data();
  const duk_size_t size = kept.size();
  const char* name = fileName.c_str();
  const bool ok = engine::TryProtected(ctx_, 0, [code, size, name](duk_context* c) {
    duk_push_lstring(c, code, size);
    duk_push_string(c, name);
    duk_compile(c, 0);
    duk_call(c, 0);
  });
  if (ok) {
    duk_pop(ctx_);
    return 0;
  }
  std::string report;
  try {
    report = EngineTextToUtf8(UncaughtErrorReport(ctx_, -1, fileName));
  } catch (const engine::PendingScriptError&) {
    report = path + ": (an error whose message cannot be shown)";
  }
  duk_pop(ctx_);
  std::fprintf(stderr, "error: %s\n", report.c_str());
  std::fflush(stderr);
  return 1;
}

}  // namespace qexhost
