#pragma once
/// The module tree: one init function per module, each filling its own module. The host runs
/// them, never the module itself.
#include <memory>
#include <string>

#include "ZOLCommandsInfra/ZOLStrongModule.h"

namespace Tarv::Qex {

void InitQexCommandsModule(ZOLStrongModule& module);
void InitPolicyModule(ZOLStrongModule& module);
void InitPolicyExportModule(ZOLStrongModule& module);
void InitPolicyExportXDWKOptionsModule(ZOLStrongModule& module);
void InitPolicyExportOrloOptionsModule(ZOLStrongModule& module);
void InitPolicyExportVorelV5OptionsModule(ZOLStrongModule& module);
void InitPolicyExportParasolidOptionsModule(ZOLStrongModule& module);
void InitPolicyExportIgesOptionsModule(ZOLStrongModule& module);
void InitPolicyExportStepOptionsModule(ZOLStrongModule& module);
void InitPolicyExportSTLOptionsModule(ZOLStrongModule& module);
void InitPolicyImportModule(ZOLStrongModule& module);
void InitPolicyImportVorelV5OptionsModule(ZOLStrongModule& module);
void InitPolicyImportCreoOptionsModule(ZOLStrongModule& module);
void InitPolicyImportInventorOptionsModule(ZOLStrongModule& module);
void InitPolicyImportNXOptionsModule(ZOLStrongModule& module);
void InitPolicyImportNXDOptionsModule(ZOLStrongModule& module);
void InitPolicyImportSEOptionsModule(ZOLStrongModule& module);
void InitPolicyImportSEDOptionsModule(ZOLStrongModule& module);
void InitPolicyImportKVOptionsModule(ZOLStrongModule& module);
void InitPolicyImportKVDOptionsModule(ZOLStrongModule& module);
void InitPolicyModelerModule(ZOLStrongModule& module);
void InitPolicyModelerOrloOptionsModule(ZOLStrongModule& module);

}  // namespace Tarv::Qex
