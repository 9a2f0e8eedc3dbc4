// qex_option_names: the accepted names of every enumerated option, as a Markdown table written
// from the module's own option tables, for docs/scripting.md.
//
//   qex_option_names               writes the table to stdout
//   qex_option_names --write FILE  replaces the table between FILE's markers
//   qex_option_names --check FILE  fails (status 1) when FILE's table is not what the code says
//
// Every setter listed must be in the module tree, so a renamed module or command fails too.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProcessText.h"
#include "TarvCore/FilePath.h"
#include "TarvCore/WideText.h"
#include "ZOLCommandsInfra/CommandInvoker.h"
#include "commands/policy/ExportOptionCommands.h"
#include "commands/policy/ModelerOptionCommands.h"
#include "module/QexCommandsEntry.h"

namespace {

using Tarv::Qex::EnumInfoBuilder;

constexpr const char* kBegin = "<!-- option names: begin (written by qex_option_names; do not edit by hand) -->\n";
constexpr const char* kEnd = "<!-- option names: end -->\n";

/// One setter over an option table.
struct Setter {
  const char* option;  // what the table holds, for the first column
  std::string command;
  EnumInfoBuilder table;
};

template <class Row>
Setter SetterOf(const char* option, const std::string& module) {
  return {option, module + "." + Row::kTexts.scriptName, Row::EnumOption::kTable};
}

std::vector<Setter> Setters() {
  using namespace Tarv::Qex;
  const std::string exports = "QEX.Policy.Export.";
  return {
      SetterOf<SetExportUnitsOrloRow>("length units", exports + "Orlo"),
      SetterOf<SetExportUnitsIgesRow>("length units", exports + "Iges"),
      SetterOf<SetExportUnitsStepRow>("length units", exports + "Step"),
      SetterOf<SetModelerUnitsOrloRow>("length units", "QEX.Policy.Modeler.Orlo"),
      SetterOf<SetExportVersionXDWKRow>("XDWK export version", exports + "XDWK"),
      SetterOf<SetExportVersionOrloRow>("Orlo export version", exports + "Orlo"),
      SetterOf<SetExportVersionVorelV5Row>("VorelV5 export version", exports + "VorelV5"),
      SetterOf<SetExportVersionParasolidRow>("Parasolid export version", exports + "Parasolid"),
      SetterOf<SetExportSaveModeSTLRow>("STL save mode", exports + "STL"),
  };
}

/// Throws when a listed setter is not in the module tree.
void CheckInTree(const std::vector<Setter>& setters) {
  const std::shared_ptr<ZOLStrongModule> root = CreateAndInitQexCommands();
  for (const Setter& setter : setters) {
    const std::size_t dot = setter.command.rfind('.');
    CommandInvoker::FindCommand(CommandInvoker::FindModule(*root, setter.command.substr(0, dot)),
                                setter.command.substr(dot + 1));
  }
}

/// The table: one row per option table, with every setter over it, in the order listed.
std::string Table(const std::vector<Setter>& setters) {
  std::string out = "| option | setters | accepted names | an omitted name stands for |\n|---|---|---|---|\n";
  std::vector<EnumInfoBuilder> done;
  for (const Setter& first : setters) {
    if (std::find(done.begin(), done.end(), first.table) != done.end()) continue;
    done.push_back(first.table);
    std::string commands;
    for (const Setter& setter : setters)
      if (setter.table == first.table) commands += (commands.empty() ? "`" : ", `") + setter.command + "`";
    const EnumInfo table = first.table();
    std::string names;
    for (EnumInfo::const_iterator entry = table.Begin(); entry != table.End(); ++entry)
      names += (names.empty() ? "`" : ", `") + entry->first + "`";
    out.append("| ").append(first.option).append(" | ").append(commands).append(" | ").append(names);
    out.append(" | `").append(TarvCore::ToUtf8(Tarv::Qex::FirstEnumName(table))).append("` |\n");
  }
  return out;
}

std::string ReadText(const std::string& file) {
  std::ifstream in(TarvCore::PathFromUtf8(file), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The text with the part between the markers replaced by `table`.
std::string WithTable(const std::string& text, const std::string& table, const std::string& file) {
  const std::size_t begin = text.find(kBegin);
  const std::size_t end = text.find(kEnd);
  if (begin == std::string::npos || end == std::string::npos || end < begin)
    throw std::runtime_error(file + " has no markers " + std::string(kBegin) + "and " + kEnd);
  const std::size_t from = begin + std::string(kBegin).size();
  return text.substr(0, from) + table + text.substr(end);
}

int Run(const std::vector<std::string>& args) {
  const std::vector<Setter> setters = Setters();
  CheckInTree(setters);
  const std::string table = Table(setters);
  if (args.empty()) {
    std::fwrite(table.data(), 1, table.size(), stdout);
    return 0;
  }
  if (args.size() != 2 || (args[0] != "--write" && args[0] != "--check")) {
    std::fputs("usage: qex_option_names [--write FILE | --check FILE]\n", stderr);
    return 2;
  }
  const std::string& file = args[1];
  const std::string text = ReadText(file);
  const std::string updated = WithTable(text, table, file);
  if (args[0] == "--check") {
    if (updated == text) return 0;
    std::fprintf(stderr,
                 "%s: the option names differ from the module's option tables; rewrite them with "
                 "qex_option_names --write %s\n",
                 file.c_str(), file.c_str());
    return 1;
  }
  std::ofstream out(TarvCore::PathFromUtf8(file), std::ios::binary | std::ios::trunc);
  out << updated;
  if (!out) throw std::runtime_error("cannot write " + file);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(qexhost::CommandLineArguments(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qex_option_names: %s\n", e.what());
    return 1;
  }
}
