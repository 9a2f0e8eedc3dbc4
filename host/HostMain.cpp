// qexhost: the stand-in scripting host. Loads the module's library by file name, exposes
// its module tree to a script engine and runs a script, or lists the tree. Every text it takes
// or shows (arguments, file names, output) is UTF-8.
//
//   qexhost [--module PATH] SCRIPT.js [ARG...]
//   qexhost [--module PATH] --list [--json]
//   qexhost --help | -h
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CommandReference.h"
#include "HostFolders.h"
#include "HostOutput.h"
#include "ModuleLibrary.h"
#include "ProcessText.h"
#include "ScriptRuntime.h"
#include "TarvCore/SessionMgr.h"
#include "TarvQex/QexPlugin.h"

namespace {

constexpr const char* kUsage =
    "usage: qexhost [--module PATH] SCRIPT.js [ARG...]\n"
    "       qexhost [--module PATH] --list [--json]\n"
    "       qexhost --help | -h\n";

struct Options {
  std::string modulePath;
  bool help = false;
  bool list = false;
  bool json = false;
  std::string script;
  std::vector<std::string> args;
};

// False for a command line that does not fit the usage.
bool Parse(const std::vector<std::string>& args, Options& options) {
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return true;
    }
    if (arg == "--module" && i + 1 < args.size()) {
      options.modulePath = args[++i];
    } else if (arg == "--list") {
      options.list = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg.rfind("--", 0) == 0) {
      return false;
    } else {
      break;
    }
  }
  if (options.list) return i == args.size();
  if (options.json || i == args.size()) return false;
  options.script = args[i++];
  options.args.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  return true;
}

// The session that scripts run in: open for the scope, closed at its end (unless the script
// closed it already).
struct SessionScope {
  SessionScope() { TarvCore::SessionMgr::Instance().OpenSession(); }
  ~SessionScope() { TarvCore::SessionMgr::Instance().CloseSession(); }
  SessionScope(const SessionScope&) = delete;
  SessionScope& operator=(const SessionScope&) = delete;
};

int Run(const Options& options) {
  // The host's set-up: the QEX plug-in registers its document loader.
  Tarv::Qex::RegisterQexPlugin();
  qexhost::HostOutput output;
  qexhost::ModuleLibrary library(options.modulePath.empty() ? qexhost::ModuleLibrary::DefaultPath()
                                                            : options.modulePath);
  std::shared_ptr<ZOLStrongModule> root = library.CreateRoot();
  if (options.list) {
    if (options.json) {
      qexhost::WriteReferenceJson(std::cout, *root);
    } else {
      qexhost::WriteReferenceText(std::cout, *root);
    }
    std::cout.flush();
    return 0;
  }
  // The session goes before the module tree, and the script's values before the session:
  // each may hold objects that the next one's code made.
  SessionScope session;
  TarvCore::SessionMgr::Instance().SetDefaultInputDirectory(qexhost::ScriptFolder(options.script));
  qexhost::ScriptRuntime runtime(*root, options.args);
  return runtime.RunFile(options.script);
}

}  // namespace

int main(int argc, char** argv) {
  qexhost::UseUtf8Console();
  try {
    Options options;
    if (!Parse(qexhost::CommandLineArguments(argc, argv), options)) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    if (options.help) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    return Run(options);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  } catch (...) {
    std::fflush(stdout);
    std::fputs("error: a failure that is no standard exception\n", stderr);
    return 1;
  }
}
