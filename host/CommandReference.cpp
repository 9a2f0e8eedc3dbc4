/*
 * Flattens the module tree into a list of modules with their script paths, then writes that list
 * either as Markdown or as one JSON document. Both writers walk the same list, so modules and
 * commands appear in the same order in both. The list only points into the tree, which must
 * therefore stay alive and unchanged while a writer runs. The two forms differ in one detail: the
 * Markdown shows a property's documentation type name, the JSON its plain type name.
 */
#include "CommandReference.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TextEncoding.h"

namespace qexhost {

namespace {

// A module with its script path ("QEX.Policy.Export"), in creation order: depth first,
// children in the order they were added (explicit stack, no recursion).
struct ModuleEntry {
  // Borrowed from the tree, not owned.
  const ZOLStrongModule* module;
  std::string path;
};

// For a root R with children A and B, where A has a child C, the stack holds R, then B and A with
// A on top, then B and C. The result is R, R.A, R.A.C, R.B.
std::vector<ModuleEntry> ModulesInCreationOrder(const ZOLStrongModule& root) {
  std::vector<ModuleEntry> order;
  std::vector<ModuleEntry> stack{{&root, root.GetShortName()}};
  while (!stack.empty()) {
    // Taken off the stack before the children go on, since push_back may move the storage and
    // would leave a reference dangling.
    ModuleEntry entry = std::move(stack.back());
    stack.pop_back();
    const auto& children = entry.module->GetChildren();
    // Pushed in reverse, so that the first child is popped first.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      stack.push_back({child->get(), entry.path + "." + (*child)->GetShortName()});
    // Moved only now, because the loop above still reads the path to build those of the children.
    order.push_back(std::move(entry));
  }
  return order;
}

// Every direction other than In is shown as Out.
const char* DirectionName(PropertyBase::InOutType direction) { return direction == PropertyBase::In ? "In" : "Out"; }

const char* RequirementName(PropertyBase::ArgRequirement requirement) {
  return requirement == PropertyBase::Required ? "Required" : "Optional";
}

// A text for one cell of a Markdown table.
std::string Cell(const std::wstring& text) {
  std::string cell;
  // Going byte by byte is enough for UTF-8: the bytes of a multi-byte character are all above the
  // ASCII range and cannot equal a bar or a line end.
  for (char c : ToUtf8(text)) {
    if (c == '|') {
      cell += "\\|";
    } else if (c == '\n') {
      // A table row must stay on one line. The carriage return is dropped below, so a Windows line
      // end gives one break, not two.
      cell += "<br>";
    } else if (c != '\r') {
      cell += c;
    }
  }
  return cell;
}

// Only the two property descriptions go through Cell; the command's own description stands outside
// the table and keeps its line ends.
void WriteCommand(std::ostream& out, const std::string& path, const ZOLStrongModule::CommandInfo& command) {
  out << "### " << path << '.' << command.scriptName << "\n\n" << ToUtf8(command.description) << "\n\n";
  out << "| property | type | direction | requirement | description | detailed description |\n";
  out << "|---|---|---|---|---|---|\n";
  for (const auto& property : command.properties) {
    out << "| " << property.name << " | " << property.typeDocName << " | " << DirectionName(property.direction) << " | "
        << RequirementName(property.requirement) << " | " << Cell(property.description) << " | "
        << Cell(property.detailedDescription) << " |\n";
  }
  out << "\nForms:\n";
  for (const auto& list : command.argLists) {
    out << "- `" << path << '.' << command.scriptName << '(';
    for (std::size_t i = 0; i < list.names.size(); ++i) out << (i ? ", " : "") << list.names[i];
    out << ")`" << (list.hasConversion ? " (converted)" : "") << '\n';
  }
  out << '\n';
}

}  // namespace

void WriteReferenceText(std::ostream& out, const ZOLStrongModule& root) {
  out << "# Command reference\n\n"
      << "The module tree that qexhost exposes to scripts, as `qexhost --list` writes it.\n"
      << "A form lists the positional arguments of one argument list; \"converted\" marks a form\n"
      << "whose conversion function turns its arguments into the command's properties.\n\n";
  for (const auto& entry : ModulesInCreationOrder(root)) {
    const ZOLStrongModule& module = *entry.module;
    out << "## " << entry.path << "\n\n"
        << "Module \"" << module.GetName() << "\", short name \"" << module.GetShortName()
        << "\": " << ToUtf8(module.GetDescription()) << "\n\n";
    if (module.GetCommands().empty()) out << "No commands of its own.\n\n";
    for (const auto& command : module.GetCommands()) WriteCommand(out, entry.path, command);
  }
}

void WriteReferenceJson(std::ostream& out, const ZOLStrongModule& root) {
  using json = nlohmann::ordered_json;
  // The ordered JSON type keeps keys in the order they are added here, where the default type
  // would sort them by name.
  json modules = json::array();
  for (const auto& entry : ModulesInCreationOrder(root)) {
    const ZOLStrongModule& module = *entry.module;
    // Made an array from the start, so that a module without commands gets an empty array; a
    // default JSON value would be written as null.
    json commands = json::array();
    for (const auto& command : module.GetCommands()) {
      json properties = json::array();
      for (const auto& property : command.properties) {
        properties.push_back({{"name", property.name},
                              {"type", property.typeName},
                              {"direction", DirectionName(property.direction)},
                              {"requirement", RequirementName(property.requirement)},
                              {"description", ToUtf8(property.description)},
                              {"detailedDescription", ToUtf8(property.detailedDescription)}});
      }
      json lists = json::array();
      for (const auto& list : command.argLists)
        lists.push_back({{"names", list.names}, {"hasConversion", list.hasConversion}});
      commands.push_back({{"scriptName", command.scriptName},
                          {"description", ToUtf8(command.description)},
                          {"properties", std::move(properties)},
                          {"argumentLists", std::move(lists)}});
    }
    // The parent is given by its full name, not by its path or short name, and is null for a
    // module that has none.
    modules.push_back({{"name", module.GetName()},
                       {"shortName", module.GetShortName()},
                       {"path", entry.path},
                       {"description", ToUtf8(module.GetDescription())},
                       {"parent", module.GetParent() ? json(module.GetParent()->GetName()) : json(nullptr)},
                       {"commands", std::move(commands)}});
  }
  // The library throws on text that is not valid UTF-8, so the names, which go in unconverted,
  // must be valid already. The whole text is built before any of it is written, so such a failure
  // leaves no partial document.
  out << json{{"modules", std::move(modules)}}.dump(2) << '\n';
}

}  // namespace qexhost
