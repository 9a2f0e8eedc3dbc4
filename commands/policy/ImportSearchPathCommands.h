#pragma once
/// The alternate search paths for missing product-structure references of eight source
/// formats: a getter and a setter per format, from one template each and one row per format.
#include <string>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/policy/FamilyCommand.h"
#include "commands/policy/PolicyOptions.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

/// Returns the format group's paths as the library keeps them.
template <class Derived, class Row>
class SearchPathGetter : public QEXCommandBase {
 public:
  ~SearchPathGetter() override = default;

  QEX_PROPERTY(SearchPathGetter, std::wstring, ReturnValue, returnValue_);

 protected:
  SearchPathGetter() { RegisterReflectionInfo(); }

 private:
  void RegisterReflectionInfo() {
    RegisterCommandInfo("GetPaths", L"Gets alternate locations to search for missing product structure references.");
    QEX_REGISTER_RESULT(NonPrimitive, ZOLCommandsNamespace::WStringType, L"current alternate search paths.",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION);
    RegisterArgumentList(*this, {});
  }
  void RunImpl() override { returnValue_ = (RequirePluginOptions().*Row::kGroup)().GetPaths(); }
};

/// Hands "paths" to the format group unchanged; the result only says that the call was made.
template <class Derived, class Row>
class SearchPathSetter : public QEXCommandBase {
 public:
  ~SearchPathSetter() override = default;

  QEX_PROPERTY(SearchPathSetter, std::wstring, Paths, paths_);
  QEX_PROPERTY(SearchPathSetter, bool, ReturnValue, returnValue_) = false;

 protected:
  SearchPathSetter() { RegisterReflectionInfo(); }

 private:
  void RegisterReflectionInfo() {
    RegisterCommandInfo("SetPaths", L"Sets alternate locations to search for missing product structure references.");
    QEX_REGISTER_ARGUMENT(NonPrimitive, ZOLCommandsNamespace::WStringType, Paths, "paths",
                          L"alternate locations to search for missing product structure references.",
                          CommandBase::EMPTY_DETAILED_DESCRIPTION, CommandBase::Optional);
    QEX_REGISTER_RESULT(Primitive, ZOLCommandsNamespace::BoolType, L"paths have been set.",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION);
    RegisterArgumentList(*this, {"paths"});
  }
  void RunImpl() override {
    QEXPluginOptions& options = RequirePluginOptions();
    (options.*Row::kGroup)().SetPaths(paths_);  // a refused text is not reported
    returnValue_ = true;
  }
};

/// One row per source format: the option singleton's accessor of its path group.
template <auto Group>
struct SearchPathRow {
  static constexpr auto kGroup = Group;
};

QEX_EXPORTED_FAMILY_COMMAND(SetImportCreoPsPaths,
                            SearchPathSetter<SetImportCreoPsPaths, SearchPathRow<&QEXPluginOptions::GetImportCreo>>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportCreoPsPaths,
                            SearchPathGetter<GetImportCreoPsPaths, SearchPathRow<&QEXPluginOptions::GetImportCreo>>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportInventorPsPaths,
                            SearchPathSetter<SetImportInventorPsPaths, SearchPathRow<&QEXPluginOptions::GetImportInventor>>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportInventorPsPaths,
                            SearchPathGetter<GetImportInventorPsPaths, SearchPathRow<&QEXPluginOptions::GetImportInventor>>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportNXPsPaths,
                            SearchPathSetter<SetImportNXPsPaths, SearchPathRow<&QEXPluginOptions::GetImportNX>>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportNXPsPaths,
                            SearchPathGetter<GetImportNXPsPaths, SearchPathRow<&QEXPluginOptions::GetImportNX>>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportNXDirectPsPaths,
                            SearchPathSetter<SetImportNXDirectPsPaths, SearchPathRow<&QEXPluginOptions::GetImportNXDirect>>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportNXDirectPsPaths,
                            SearchPathGetter<GetImportNXDirectPsPaths, SearchPathRow<&QEXPluginOptions::GetImportNXDirect>>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportSEdgePsPaths,
                            SearchPathSetter<SetImportSEdgePsPaths, SearchPathRow<&QEXPluginOptions::GetImportSEdge>>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportSEdgePsPaths,
                            SearchPathGetter<GetImportSEdgePsPaths, SearchPathRow<&QEXPluginOptions::GetImportSEdge>>);
QEX_EXPORTED_FAMILY_COMMAND(
    SetImportSEdgeDirectPsPaths,
    SearchPathSetter<SetImportSEdgeDirectPsPaths, SearchPathRow<&QEXPluginOptions::GetImportSEdgeDirect>>);
QEX_EXPORTED_FAMILY_COMMAND(
    GetImportSEdgeDirectPsPaths,
    SearchPathGetter<GetImportSEdgeDirectPsPaths, SearchPathRow<&QEXPluginOptions::GetImportSEdgeDirect>>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportKvexPsPaths,
                            SearchPathSetter<SetImportKvexPsPaths, SearchPathRow<&QEXPluginOptions::GetImportKvex>>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportKvexPsPaths,
                            SearchPathGetter<GetImportKvexPsPaths, SearchPathRow<&QEXPluginOptions::GetImportKvex>>);
QEX_EXPORTED_FAMILY_COMMAND(
    SetImportKvexDirectPsPaths,
    SearchPathSetter<SetImportKvexDirectPsPaths, SearchPathRow<&QEXPluginOptions::GetImportKvexDirect>>);
QEX_EXPORTED_FAMILY_COMMAND(
    GetImportKvexDirectPsPaths,
    SearchPathGetter<GetImportKvexDirectPsPaths, SearchPathRow<&QEXPluginOptions::GetImportKvexDirect>>);

}  // namespace Tarv::Qex
