// The module tree: 22 modules created depth first with their names, descriptions and short
// names, and the registrations of each module in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/QexCommandsEntry.h"

namespace {

struct ExpectedModule {
  const char* name;
  const wchar_t* description;
  const char* shortName;
  const char* parent;
};

const ExpectedModule kModules[] = {
    {"QEX_Commands", L"QEX_Commands module", "QEX", ""},
    {"QEX_Policy_Commands", L"Policy Options", "Policy", "QEX_Commands"},
    {"QEX_Policy_Export_Commands", L"Export Operations", "Export", "QEX_Policy_Commands"},
    {"QEX_Policy_Export_XDWK_Options_Commands", L"XDWK Format", "XDWK", "QEX_Policy_Export_Commands"},
    {"QEX_Policy_Export_Orlo_Options_Commands", L"Orlo Format", "Orlo", "QEX_Policy_Export_Commands"},
    {"QEX_Policy_Export_VorelV5_Options_Commands", L"VorelV6 Format", "VorelV5", "QEX_Policy_Export_Commands"},
    {"QEX_Policy_Export_Parasolid_Options_Commands", L"Parasolid Format", "Parasolid", "QEX_Policy_Export_Commands"},
    {"QEX_Policy_Export_Iges_Options_Commands", L"Iges Format", "Iges", "QEX_Policy_Export_Commands"},
    {"QEX_Policy_Export_Step_Options_Commands", L"Step Format", "Step", "QEX_Policy_Export_Commands"},
    {"QEX_Policy_Export_STL_Options_Commands", L"STL Format", "STL", "QEX_Policy_Export_Commands"},
    {"QEX_Policy_Import_Commands", L"Import Operations", "Import", "QEX_Policy_Commands"},
    {"QEX_Policy_Import_VorelV5_Options_Commands", L"VorelV5 Format", "VorelV5", "QEX_Policy_Import_Commands"},
    {"QEX_Policy_Import_Creo_Options_Commands", L"Creo Format", "Creo", "QEX_Policy_Import_Commands"},
    {"QEX_Policy_Import_Inventor_Options_Commands", L"Inventor Format", "Inventor", "QEX_Policy_Import_Commands"},
    {"QEX_Policy_Import_NX_Options_Commands", L"NX Format", "NX", "QEX_Policy_Import_Commands"},
    {"QEX_Policy_Import_NXD_Options_Commands", L"NX-direct Format", "NXdirect", "QEX_Policy_Import_Commands"},
    {"QEX_Policy_Import_SE_Options_Commands", L"SolidEdge Format", "SolidEdge", "QEX_Policy_Import_Commands"},
    {"QEX_Policy_Import_SED_Options_Commands", L"SolidEdge-direct Format", "SolidEdgeDirect",
     "QEX_Policy_Import_Commands"},
    {"QEX_Policy_Import_KV_Options_Commands", L"Karvex Format", "Karvex", "QEX_Policy_Import_Commands"},
    {"QEX_Policy_Import_KVD_Options_Commands", L"Karvex-direct Format", "KarvexDirect", "QEX_Policy_Import_Commands"},
    {"QEX_Policy_Modeler_Commands", L"Modeler Operations", "Modeler", "QEX_Policy_Commands"},
    {"QEX_Policy_Modeler_Orlo_Options_Commands", L"Orlo Representation", "Orlo", "QEX_Policy_Modeler_Commands"},
};

struct ExpectedCommand {
  const char* module;
  const char* scriptName;
  bool optionsConstructor;
};

// In registration order.
const ExpectedCommand kCommands[] = {
    {"QEX_Commands", "ActivateCaptureOrView", false},                               // ActivateCaptureOrView
    {"QEX_Commands", "GetBREPStatistics", true},                                    // GetBREPStatistics
    {"QEX_Commands", "GetDocumentInfo", false},                                     // GetDocumentInfo
    {"QEX_Commands", "GetFlattenAssemblies", false},                                // GetFlattenAssemblies
    {"QEX_Commands", "GetFormatType", false},                                       // GetFormatType
    {"QEX_Commands", "GetImportedReferences", false},                               // GetImportedReferences
    {"QEX_Commands", "GetInstanceChildren", true},                                  // GetInstanceChildren
    {"QEX_Commands", "GetInstanceID", false},                                       // GetInstanceID
    {"QEX_Commands", "GetInstanceName", false},                                     // GetInstanceName
    {"QEX_Commands", "GetInstanceReference", false},                                // GetInstanceReference
    {"QEX_Commands", "GetInstanceReferenceName", false},                            // GetInstanceReferenceName
    {"QEX_Commands", "GetInstances", true},                                         // GetInstances
    {"QEX_Commands", "GetInstanceTransform", false},                                // GetInstanceTransform
    {"QEX_Commands", "GetMechanicalIDs", false},                                    // GetMechanicalIDs
    {"QEX_Commands", "GetMissingFiles", false},                                     // GetMissingFiles
    {"QEX_Commands", "GetModeler", false},                                          // GetModeler
    {"QEX_Commands", "GetProductName", false},                                      // GetProductName
    {"QEX_Commands", "GetReferenceName", false},                                    // GetReferenceName
    {"QEX_Commands", "GetReferences", false},                                       // GetReferences
    {"QEX_Commands", "GetSemanticPMI", false},                                      // GetSemanticPMI
    {"QEX_Commands", "GetSemanticPMIList", false},                                  // GetSemanticPMIList
    {"QEX_Commands", "GetVizDataReport", true},                                     // GetVisualizationReport
    {"QEX_Commands", "GetVizDataStatistics", true},                                 // GetVisualizationStatistics
    {"QEX_Commands", "GetVizCaptures", true},                                       // GetVizCaptures
    {"QEX_Commands", "GetVizPMIList", true},                                        // GetVizPMIList
    {"QEX_Commands", "GetVizViews", true},                                          // GetVizViews
    {"QEX_Commands", "HideAnnotationView", false},                                  // HideAnnotationView
    {"QEX_Commands", "HighlightPMI", false},                                        // HighlightPMI
    {"QEX_Commands", "IsBREPLoaded", false},                                        // IsBREPLoaded
    {"QEX_Commands", "LoadPS", false},                                              // LoadPS
    {"QEX_Commands", "PickVizElement", false},                                      // PickVizElement
    {"QEX_Commands", "PickVizInstance", false},                                     // PickVizInstance
    {"QEX_Commands", "ProductStructureToString", false},                            // ProductStructureToString
    {"QEX_Commands", "SaveReferenceAsPart", false},                                 // SaveReferenceAsPart
    {"QEX_Commands", "SetDynamicLoad", false},                                      // SetDynamicLoad
    {"QEX_Commands", "SetFlattenAssemblies", false},                                // SetFlattenAssemblies
    {"QEX_Commands", "SetGraphicalMode", false},                                    // SetGraphicalMode
    {"QEX_Commands", "GetGraphicalMode", false},                                    // GetGraphicalMode
    {"QEX_Commands", "SetOpenAsQEX", false},                                        // SetOpenAsQEX
    {"QEX_Commands", "GetOpenAsQEX", false},                                        // GetOpenAsQEX
    {"QEX_Commands", "SetProductStructureMode", false},                             // SetProductStructureMode
    {"QEX_Commands", "GetProductStructureMode", false},                             // GetProductStructureMode
    {"QEX_Commands", "SetProcessors", false},                                       // SetProcessors
    {"QEX_Commands", "setUseTessellatedText", false},                               // SetUseTessellatedText
    {"QEX_Commands", "GetInstanceHasAlpha", false},                                 // GetInstanceHasAlpha
    {"QEX_Commands", "GetInstanceAlpha", false},                                    // GetInstanceAlpha
    {"QEX_Commands", "GetInstanceHasColor", false},                                 // GetInstanceHasColor
    {"QEX_Commands", "GetInstanceColor", false},                                    // GetInstanceColor
    {"QEX_Commands", "GetInstanceIsHidden", false},                                 // GetInstanceIsHidden
    {"QEX_Commands", "SetInstanceHidden", false},                                   // SetInstanceHidden
    {"QEX_Commands", "GetInstanceIsSuppressed", false},                             // GetInstanceIsSuppressed
    {"QEX_Commands", "GetInstanceIsPart", false},                                   // GetInstanceIsPart
    {"QEX_Commands", "HighlightInstance", false},                                   // HighlightInstance
    {"QEX_Commands", "GetVizGeometry", true},                                       // GetVizGeometry
    {"QEX_Commands", "GetVizGeometryHidden", false},                                // GetVizGeometryHidden
    {"QEX_Commands", "SetVizGeometryHidden", false},                                // SetVizGeometryHidden
    {"QEX_Policy_Commands", "ShowPolicy", false},                                   // ShowPolicy
    {"QEX_Policy_Commands", "ResetPolicy", false},                                  // ResetPolicy
    {"QEX_Policy_Export_XDWK_Options_Commands", "SetExportVersion", true},          // SetExportVersionXDWK
    {"QEX_Policy_Export_XDWK_Options_Commands", "GetExportVersion", false},         // GetExportVersionXDWK
    {"QEX_Policy_Export_XDWK_Options_Commands", "ListExportVersions", false},       // ListExportVersionsXDWK
    {"QEX_Policy_Export_Orlo_Options_Commands", "SetExportVersion", true},          // SetExportVersionOrlo
    {"QEX_Policy_Export_Orlo_Options_Commands", "GetExportVersion", false},         // GetExportVersionOrlo
    {"QEX_Policy_Export_Orlo_Options_Commands", "ListExportVersions", false},       // ListExportVersionsOrlo
    {"QEX_Policy_Export_Orlo_Options_Commands", "SetExportUnits", true},            // SetExportUnitsOrlo
    {"QEX_Policy_Export_Orlo_Options_Commands", "GetExportUnits", false},           // GetExportUnitsOrlo
    {"QEX_Policy_Export_VorelV5_Options_Commands", "SetExportVersion", true},       // SetExportVersionVorelV5
    {"QEX_Policy_Export_VorelV5_Options_Commands", "GetExportVersion", false},      // GetExportVersionVorelV5
    {"QEX_Policy_Export_VorelV5_Options_Commands", "ListExportVersions", false},    // ListExportVersionsVorelV5
    {"QEX_Policy_Export_Parasolid_Options_Commands", "SetExportVersion", true},     // SetExportVersionParasolid
    {"QEX_Policy_Export_Parasolid_Options_Commands", "GetExportVersion", false},    // GetExportVersionParasolid
    {"QEX_Policy_Export_Parasolid_Options_Commands", "ListExportVersions", false},  // ListExportVersionsParasolid
    {"QEX_Policy_Export_Iges_Options_Commands", "SetExportUnits", true},            // SetExportUnitsIges
    {"QEX_Policy_Export_Iges_Options_Commands", "GetExportUnits", false},           // GetExportUnitsIges
    {"QEX_Policy_Export_Step_Options_Commands", "SetExportUnits", true},            // SetExportUnitsStep
    {"QEX_Policy_Export_Step_Options_Commands", "GetExportUnits", false},           // GetExportUnitsStep
    {"QEX_Policy_Export_STL_Options_Commands", "SetSaveMode", true},                // SetExportSaveModeSTL
    {"QEX_Policy_Export_STL_Options_Commands", "GetSaveMode", false},               // GetExportSaveModeSTL
    {"QEX_Policy_Import_VorelV5_Options_Commands", "SetInWork", false},             // SetImportVorelV5InWork
    {"QEX_Policy_Import_VorelV5_Options_Commands", "GetInWork", false},             // GetImportVorelV5InWork
    {"QEX_Policy_Import_VorelV5_Options_Commands", "SetLongNames", false},          // SetImportVorelV5Names
    {"QEX_Policy_Import_VorelV5_Options_Commands", "GetLongNames", false},          // GetImportVorelV5Names
    {"QEX_Policy_Import_VorelV5_Options_Commands", "SetUnfolding", false},          // SetImportVorelV5Unfolding
    {"QEX_Policy_Import_VorelV5_Options_Commands", "GetUnfolding", false},          // GetImportVorelV5Unfolding
    {"QEX_Policy_Import_Creo_Options_Commands", "SetPaths", true},                  // SetImportCreoPsPaths
    {"QEX_Policy_Import_Creo_Options_Commands", "GetPaths", false},                 // GetImportCreoPsPaths
    {"QEX_Policy_Import_Inventor_Options_Commands", "SetPaths", true},              // SetImportInventorPsPaths
    {"QEX_Policy_Import_Inventor_Options_Commands", "GetPaths", false},             // GetImportInventorPsPaths
    {"QEX_Policy_Import_NX_Options_Commands", "SetPaths", true},                    // SetImportNXPsPaths
    {"QEX_Policy_Import_NX_Options_Commands", "GetPaths", false},                   // GetImportNXPsPaths
    {"QEX_Policy_Import_NXD_Options_Commands", "SetPaths", true},                   // SetImportNXDirectPsPaths
    {"QEX_Policy_Import_NXD_Options_Commands", "GetPaths", false},                  // GetImportNXDirectPsPaths
    {"QEX_Policy_Import_SE_Options_Commands", "SetPaths", true},                    // SetImportSEdgePsPaths
    {"QEX_Policy_Import_SE_Options_Commands", "GetPaths", false},                   // GetImportSEdgePsPaths
    {"QEX_Policy_Import_SED_Options_Commands", "SetPaths", true},                   // SetImportSEdgeDirectPsPaths
    {"QEX_Policy_Import_SED_Options_Commands", "GetPaths", false},                  // GetImportSEdgeDirectPsPaths
    {"QEX_Policy_Import_KV_Options_Commands", "SetPaths", true},                    // SetImportKvexPsPaths
    {"QEX_Policy_Import_KV_Options_Commands", "GetPaths", false},                   // GetImportKvexPsPaths
    {"QEX_Policy_Import_KVD_Options_Commands", "SetPaths", true},                   // SetImportKvexDirectPsPaths
    {"QEX_Policy_Import_KVD_Options_Commands", "GetPaths", false},                  // GetImportKvexDirectPsPaths
    {"QEX_Policy_Modeler_Orlo_Options_Commands", "SetModelerUnits", true},          // SetModelerUnitsOrlo
    {"QEX_Policy_Modeler_Orlo_Options_Commands", "GetModelerUnits", false},         // GetModelerUnitsOrlo
    {nullptr, nullptr, false},
};

std::vector<const ZOLStrongModule*> DepthFirst(const ZOLStrongModule& root) {
  std::vector<const ZOLStrongModule*> order;
  std::vector<const ZOLStrongModule*> pending{&root};
  while (!pending.empty()) {
    const ZOLStrongModule* module = pending.back();
    pending.pop_back();
    order.push_back(module);
    const auto& children = module->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(it->get());
  }
  return order;
}

TEST(ModuleTree, HoldsTheTwentyTwoModulesDepthFirst) {
  const auto root = CreateAndInitQexCommands();
  ASSERT_TRUE(root);
  EXPECT_EQ(root.use_count(), 1);
  const auto modules = DepthFirst(*root);
  ASSERT_EQ(modules.size(), std::size(kModules));
  for (std::size_t i = 0; i < modules.size(); ++i) {
    SCOPED_TRACE(kModules[i].name);
    EXPECT_EQ(modules[i]->GetName(), kModules[i].name);
    EXPECT_EQ(modules[i]->GetDescription(), kModules[i].description);
    EXPECT_EQ(modules[i]->GetShortName(), kModules[i].shortName);
    EXPECT_EQ(modules[i]->GetParent() ? modules[i]->GetParent()->GetName() : std::string(), kModules[i].parent);
    EXPECT_EQ(modules[i]->GetTextFunction(), nullptr);
  }
}

TEST(ModuleTree, EachModuleRegistersItsCommandsInOrderWithOptionsConstructorsWhereDue) {
  const auto root = CreateAndInitQexCommands();
  std::size_t commands = 0;
  std::size_t registrations = 0;
  for (const ZOLStrongModule* module : DepthFirst(*root)) {
    SCOPED_TRACE(module->GetName());
    std::vector<std::string> expected;
    std::size_t expectedRegistrations = 0;
    for (const auto& row : kCommands) {
      if (!row.module || module->GetName() != row.module) continue;
      expected.push_back(row.scriptName);
      expectedRegistrations += row.optionsConstructor ? 2 : 1;
    }
    std::vector<std::string> actual;
    for (const auto& command : module->GetCommands()) {
      actual.push_back(command.scriptName);
      const bool hasOptions = command.optionsFactory != nullptr;
      for (const auto& row : kCommands)
        if (row.module && module->GetName() == row.module && command.scriptName == row.scriptName) {
          EXPECT_EQ(hasOptions, row.optionsConstructor) << command.scriptName;
        }
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(module->GetCommandRegistrationCount(), expectedRegistrations);
    commands += actual.size();
    registrations += module->GetCommandRegistrationCount();
  }
  std::size_t rows = 0;
  for (const auto& row : kCommands) rows += row.module ? 1 : 0;
  EXPECT_EQ(commands, rows);
  // The whole tree: 102 commands, 26 of them with an options constructor, so 128 registrations.
  EXPECT_EQ(commands, 102u);
  EXPECT_EQ(registrations, 128u);
}

TEST(ModuleTree, EveryCallBuildsANewTree) {
  const auto first = CreateAndInitQexCommands();
  const auto second = CreateAndInitQexCommands();
  EXPECT_NE(first, second);
  EXPECT_NE(first->GetChildren().front(), second->GetChildren().front());
}

TEST(ModuleEntry, TheMarkerFunctionReturnsOne) { EXPECT_EQ(MORVANDE_ZAF2_INTERNAL_TarvQexCommands(), 1); }

}  // namespace
