#include "module/ModuleTree.h"

#include <memory>

#include "commands/document/DocumentCommands.h"
#include "commands/policy/PolicyCommands.h"
#include "module/CommandFactories.h"
#include "types/ValueTypes.h"

// Each init function registers exactly its own module's value types and commands, in this
// order, then creates its sub-modules. The root's commands and the format modules come from
// the family lists.

namespace Tarv::Qex {

namespace {
void AddChild(ZOLStrongModule& parent, const char* name, const wchar_t* description, const char* shortName,
              void (*init)(ZOLStrongModule&)) {
  std::shared_ptr<ZOLStrongModule> child =
      std::make_shared<ZOLStrongModule>(name, description, shortName, init, nullptr);
  parent.AddAndInitialize(child);
}
}  // namespace

// The commands of a list, registered in its order.
#define QEX_REGISTERING_COMMAND(Exportness, Class) RegisterCommand<Class>(module);
#define QEX_REGISTERING_MEMBER(Exportness, Class, Template, Row) QEX_REGISTERING_COMMAND(Exportness, Class)

void InitQexCommandsModule(ZOLStrongModule& module) {
  module.Register(VizElementType::GetInstance());
  module.Register(VectorOfVizElementType::GetInstance());
  module.Register(VizInstanceType::GetInstance());
  module.Register(VectorOfVizInstanceType::GetInstance());
  module.Register(QEXPickRayType::GetInstance());
#define QEX_LIST_COMMAND QEX_REGISTERING_COMMAND
#define QEX_LIST_MEMBER QEX_REGISTERING_MEMBER
#include "commands/RootCommands.def"
  AddChild(module, "QEX_Policy_Commands", L"Policy Options", "Policy", &InitPolicyModule);
}

void InitPolicyModule(ZOLStrongModule& module) {
  RegisterCommand<ShowPolicy>(module);
  RegisterCommand<ResetPolicy>(module);
  AddChild(module, "QEX_Policy_Export_Commands", L"Export Operations", "Export", &InitPolicyExportModule);
  AddChild(module, "QEX_Policy_Import_Commands", L"Import Operations", "Import", &InitPolicyImportModule);
  AddChild(module, "QEX_Policy_Modeler_Commands", L"Modeler Operations", "Modeler", &InitPolicyModelerModule);
}

// The init function of each format module: its members, in the list's order.
#define QEX_DEFINING_INIT_FUNCTION(Branch, Abbrev, description, shortName, ...) \
  void InitPolicy##Branch##Abbrev##OptionsModule(ZOLStrongModule& module) { __VA_ARGS__ }
#define QEX_LIST_MODULE QEX_DEFINING_INIT_FUNCTION
#define QEX_LIST_MEMBER QEX_REGISTERING_MEMBER
#include "commands/policy/ExportFormats.def"
#define QEX_LIST_MODULE QEX_DEFINING_INIT_FUNCTION
#define QEX_LIST_MEMBER QEX_REGISTERING_MEMBER
#include "commands/policy/ImportFormats.def"
#define QEX_LIST_MODULE QEX_DEFINING_INIT_FUNCTION
#define QEX_LIST_MEMBER QEX_REGISTERING_MEMBER
#include "commands/policy/ModelerFormats.def"

// A branch's children: one format module per entry of its list, in order.
#define QEX_ADDING_FORMAT_MODULE(Branch, Abbrev, description, shortName, ...)                     \
  AddChild(module, "QEX_Policy_" #Branch "_" #Abbrev "_Options_Commands", description, shortName, \
           &InitPolicy##Branch##Abbrev##OptionsModule);

void InitPolicyExportModule(ZOLStrongModule& module) {
#define QEX_LIST_MODULE QEX_ADDING_FORMAT_MODULE
#include "commands/policy/ExportFormats.def"
}

void InitPolicyImportModule(ZOLStrongModule& module) {
#define QEX_LIST_MODULE QEX_ADDING_FORMAT_MODULE
#include "commands/policy/ImportFormats.def"
}

void InitPolicyModelerModule(ZOLStrongModule& module) {
#define QEX_LIST_MODULE QEX_ADDING_FORMAT_MODULE
#include "commands/policy/ModelerFormats.def"
}

}  // namespace Tarv::Qex
