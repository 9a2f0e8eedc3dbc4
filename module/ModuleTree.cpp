#include "module/ModuleTree.h"

#include "commands/document/DocumentCommands.h"
#include "commands/policy/PolicyCommands.h"
#include "module/CommandFactories.h"
#include "types/ValueTypes.h"

// Each init function registers exactly its own module's value types and commands, in this
// order, then creates its sub-modules. A line stays commented out until its command exists.

namespace Tarv::Qex {

namespace {
void AddChild(ZOLStrongModule& parent, const char* name, const wchar_t* description, const char* shortName,
              ZOLStrongModule::InitFunction init) {
  std::shared_ptr<ZOLStrongModule> child = std::make_shared<ZOLStrongModule>(name, description, shortName, init, nullptr);
  parent.AddAndInitialize(child);
}
}  // namespace

void InitQexCommandsModule([[maybe_unused]] ZOLStrongModule& module) {
  module.Register(VizElementType::GetInstance());
  module.Register(VectorOfVizElementType::GetInstance());
  module.Register(VizInstanceType::GetInstance());
  module.Register(VectorOfVizInstanceType::GetInstance());
  module.Register(QEXPickRayType::GetInstance());
  RegisterCommand<ActivateCaptureOrView>(module);
  RegisterCommand<GetBREPStatistics>(module);
  RegisterCommand<GetDocumentInfo>(module);
  RegisterCommand<GetFlattenAssemblies>(module);
  RegisterCommand<GetFormatType>(module);
  RegisterCommand<GetImportedReferences>(module);
  RegisterCommand<GetInstanceChildren>(module);
  RegisterCommand<GetInstanceID>(module);
  RegisterCommand<GetInstanceName>(module);
  RegisterCommand<GetInstanceReference>(module);
  RegisterCommand<GetInstanceReferenceName>(module);
  RegisterCommand<GetInstances>(module);
  RegisterCommand<GetInstanceTransform>(module);
  RegisterCommand<GetMechanicalIDs>(module);
  RegisterCommand<GetMissingFiles>(module);
  RegisterCommand<GetModeler>(module);
  RegisterCommand<GetProductName>(module);
  RegisterCommand<GetReferenceName>(module);
  RegisterCommand<GetReferences>(module);
  RegisterCommand<GetSemanticPMI>(module);
  RegisterCommand<GetSemanticPMIList>(module);
  RegisterCommand<GetVisualizationReport>(module);
  RegisterCommand<GetVisualizationStatistics>(module);
  RegisterCommand<GetVizCaptures>(module);
  RegisterCommand<GetVizPMIList>(module);
  RegisterCommand<GetVizViews>(module);
  RegisterCommand<HideAnnotationView>(module);
  RegisterCommand<HighlightPMI>(module);
  RegisterCommand<IsBREPLoaded>(module);
  RegisterCommand<LoadPS>(module);
  RegisterCommand<PickVizElement>(module);
  RegisterCommand<PickVizInstance>(module);
  RegisterCommand<ProductStructureToString>(module);
  RegisterCommand<SaveReferenceAsPart>(module);
  RegisterCommand<SetDynamicLoad>(module);
  RegisterCommand<SetFlattenAssemblies>(module);
  RegisterCommand<SetGraphicalMode>(module);
  RegisterCommand<GetGraphicalMode>(module);
  RegisterCommand<SetOpenAsQEX>(module);
  RegisterCommand<GetOpenAsQEX>(module);
  RegisterCommand<SetProductStructureMode>(module);
  RegisterCommand<GetProductStructureMode>(module);
  RegisterCommand<SetProcessors>(module);
  RegisterCommand<SetUseTessellatedText>(module);
  RegisterCommand<GetInstanceHasAlpha>(module);
  RegisterCommand<GetInstanceAlpha>(module);
  RegisterCommand<GetInstanceHasColor>(module);
  RegisterCommand<GetInstanceColor>(module);
  RegisterCommand<GetInstanceIsHidden>(module);
  RegisterCommand<SetInstanceHidden>(module);
  RegisterCommand<GetInstanceIsSuppressed>(module);
  RegisterCommand<GetInstanceIsPart>(module);
  RegisterCommand<HighlightInstance>(module);
  RegisterCommand<GetVizGeometry>(module);
  RegisterCommand<GetVizGeometryHidden>(module);
  RegisterCommand<SetVizGeometryHidden>(module);
  AddChild(module, "QEX_Policy_Commands", L"Policy Options", "Policy", &InitPolicyModule);
}

void InitPolicyModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<ShowPolicy>(module);
  RegisterCommand<ResetPolicy>(module);
  AddChild(module, "QEX_Policy_Export_Commands", L"Export Operations", "Export", &InitPolicyExportModule);
  AddChild(module, "QEX_Policy_Import_Commands", L"Import Operations", "Import", &InitPolicyImportModule);
  AddChild(module, "QEX_Policy_Modeler_Commands", L"Modeler Operations", "Modeler", &InitPolicyModelerModule);
}

void InitPolicyExportModule([[maybe_unused]] ZOLStrongModule& module) {
  AddChild(module, "QEX_Policy_Export_XDWK_Options_Commands", L"XDWK Format", "XDWK", &InitPolicyExportXDWKOptionsModule);
  AddChild(module, "QEX_Policy_Export_Orlo_Options_Commands", L"Orlo Format", "Orlo", &InitPolicyExportOrloOptionsModule);
  AddChild(module, "QEX_Policy_Export_VorelV5_Options_Commands", L"VorelV6 Format", "VorelV5", &InitPolicyExportVorelV5OptionsModule);
  AddChild(module, "QEX_Policy_Export_Parasolid_Options_Commands", L"Parasolid Format", "Parasolid", &InitPolicyExportParasolidOptionsModule);
  AddChild(module, "QEX_Policy_Export_Iges_Options_Commands", L"Iges Format", "Iges", &InitPolicyExportIgesOptionsModule);
  AddChild(module, "QEX_Policy_Export_Step_Options_Commands", L"Step Format", "Step", &InitPolicyExportStepOptionsModule);
  AddChild(module, "QEX_Policy_Export_STL_Options_Commands", L"STL Format", "STL", &InitPolicyExportSTLOptionsModule);
}

void InitPolicyExportXDWKOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetExportVersionXDWK>(module);
  RegisterCommand<GetExportVersionXDWK>(module);
  RegisterCommand<ListExportVersionsXDWK>(module);
}

void InitPolicyExportOrloOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetExportVersionOrlo>(module);
  RegisterCommand<GetExportVersionOrlo>(module);
  RegisterCommand<ListExportVersionsOrlo>(module);
  RegisterCommand<SetExportUnitsOrlo>(module);
  RegisterCommand<GetExportUnitsOrlo>(module);
}

void InitPolicyExportVorelV5OptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetExportVersionVorelV5>(module);
  RegisterCommand<GetExportVersionVorelV5>(module);
  RegisterCommand<ListExportVersionsVorelV5>(module);
}

void InitPolicyExportParasolidOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetExportVersionParasolid>(module);
  RegisterCommand<GetExportVersionParasolid>(module);
  RegisterCommand<ListExportVersionsParasolid>(module);
}

void InitPolicyExportIgesOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetExportUnitsIges>(module);
  RegisterCommand<GetExportUnitsIges>(module);
}

void InitPolicyExportStepOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetExportUnitsStep>(module);
  RegisterCommand<GetExportUnitsStep>(module);
}

void InitPolicyExportSTLOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetExportSaveModeSTL>(module);
  RegisterCommand<GetExportSaveModeSTL>(module);
}

void InitPolicyImportModule([[maybe_unused]] ZOLStrongModule& module) {
  AddChild(module, "QEX_Policy_Import_VorelV5_Options_Commands", L"VorelV5 Format", "VorelV5", &InitPolicyImportVorelV5OptionsModule);
  AddChild(module, "QEX_Policy_Import_Creo_Options_Commands", L"Creo Format", "Creo", &InitPolicyImportCreoOptionsModule);
  AddChild(module, "QEX_Policy_Import_Inventor_Options_Commands", L"Inventor Format", "Inventor", &InitPolicyImportInventorOptionsModule);
  AddChild(module, "QEX_Policy_Import_NX_Options_Commands", L"NX Format", "NX", &InitPolicyImportNXOptionsModule);
  AddChild(module, "QEX_Policy_Import_NXD_Options_Commands", L"NX-direct Format", "NXdirect", &InitPolicyImportNXDOptionsModule);
  AddChild(module, "QEX_Policy_Import_SE_Options_Commands", L"SolidEdge Format", "SolidEdge", &InitPolicyImportSEOptionsModule);
  AddChild(module, "QEX_Policy_Import_SED_Options_Commands", L"SolidEdge-direct Format", "SolidEdgeDirect", &InitPolicyImportSEDOptionsModule);
  AddChild(module, "QEX_Policy_Import_KV_Options_Commands", L"Karvex Format", "Karvex", &InitPolicyImportKVOptionsModule);
  AddChild(module, "QEX_Policy_Import_KVD_Options_Commands", L"Karvex-direct Format", "KarvexDirect", &InitPolicyImportKVDOptionsModule);
}

void InitPolicyImportVorelV5OptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetImportVorelV5InWork>(module);
  RegisterCommand<GetImportVorelV5InWork>(module);
  RegisterCommand<SetImportVorelV5Names>(module);
  RegisterCommand<GetImportVorelV5Names>(module);
  RegisterCommand<SetImportVorelV5Unfolding>(module);
  RegisterCommand<GetImportVorelV5Unfolding>(module);
}

void InitPolicyImportCreoOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetImportCreoPsPaths>(module);
  RegisterCommand<GetImportCreoPsPaths>(module);
}

void InitPolicyImportInventorOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetImportInventorPsPaths>(module);
  RegisterCommand<GetImportInventorPsPaths>(module);
}

void InitPolicyImportNXOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetImportNXPsPaths>(module);
  RegisterCommand<GetImportNXPsPaths>(module);
}

void InitPolicyImportNXDOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetImportNXDirectPsPaths>(module);
  RegisterCommand<GetImportNXDirectPsPaths>(module);
}

void InitPolicyImportSEOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetImportSEdgePsPaths>(module);
  RegisterCommand<GetImportSEdgePsPaths>(module);
}

void InitPolicyImportSEDOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetImportSEdgeDirectPsPaths>(module);
  RegisterCommand<GetImportSEdgeDirectPsPaths>(module);
}

void InitPolicyImportKVOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetImportKvexPsPaths>(module);
  RegisterCommand<GetImportKvexPsPaths>(module);
}

void InitPolicyImportKVDOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetImportKvexDirectPsPaths>(module);
  RegisterCommand<GetImportKvexDirectPsPaths>(module);
}

void InitPolicyModelerModule([[maybe_unused]] ZOLStrongModule& module) {
  AddChild(module, "QEX_Policy_Modeler_Orlo_Options_Commands", L"Orlo Representation", "Orlo", &InitPolicyModelerOrloOptionsModule);
}

void InitPolicyModelerOrloOptionsModule([[maybe_unused]] ZOLStrongModule& module) {
  RegisterCommand<SetModelerUnitsOrlo>(module);
  RegisterCommand<GetModelerUnitsOrlo>(module);
}

}  // namespace Tarv::Qex
