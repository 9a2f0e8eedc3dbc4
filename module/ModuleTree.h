#pragma once
/// The module tree: one init function per module, each filling its own module. The host runs
/// them, never the module itself. The format modules' init functions come from the format lists.
#include "ZOLCommandsInfra/ZOLStrongModule.h"

namespace Tarv::Qex {

void InitQexCommandsModule(ZOLStrongModule& module);
void InitPolicyModule(ZOLStrongModule& module);
void InitPolicyExportModule(ZOLStrongModule& module);
void InitPolicyImportModule(ZOLStrongModule& module);
void InitPolicyModelerModule(ZOLStrongModule& module);

/// InitPolicy<Branch><Abbrev>OptionsModule, one per format module.
#define QEX_DECLARING_INIT_FUNCTION(Branch, Abbrev, description, shortName, ...) \
  void InitPolicy##Branch##Abbrev##OptionsModule(ZOLStrongModule& module);
#define QEX_LIST_MODULE QEX_DECLARING_INIT_FUNCTION
#include "commands/policy/ExportFormats.def"
#define QEX_LIST_MODULE QEX_DECLARING_INIT_FUNCTION
#include "commands/policy/ImportFormats.def"
#define QEX_LIST_MODULE QEX_DECLARING_INIT_FUNCTION
#include "commands/policy/ModelerFormats.def"
#undef QEX_DECLARING_INIT_FUNCTION

}  // namespace Tarv::Qex
