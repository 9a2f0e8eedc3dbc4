#pragma once
/// The alternate search paths for missing product-structure references of eight source
/// formats: a getter and a setter per format, from one template each and one row per format.
/// The templates' members are defined in ImportSearchPathCommandMembers.h, and instantiated (and
/// exported) in ImportSearchPathCommands.cpp.
#include <string>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/policy/FamilyCommand.h"
#include "commands/policy/PolicyOptions.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

/// Returns the format group's paths as the library keeps them.
template <class Derived, class Row>
class SearchPathGetter : public QEXCommandBase {
 public:
  ~SearchPathGetter() override;

  QEX_EXPORTED_PROPERTY(SearchPathGetter, std::wstring, ReturnValue, returnValue_);

 protected:
  SearchPathGetter();

 private:
  void RegisterReflectionInfo();
  void RunImpl() override;
};

/// Hands "paths" to the format group unchanged; the result only says that the call was made.
template <class Derived, class Row>
class SearchPathSetter : public QEXCommandBase {
 public:
  ~SearchPathSetter() override;

  QEX_EXPORTED_PROPERTY(SearchPathSetter, std::wstring, Paths, paths_);
  QEX_EXPORTED_PROPERTY(SearchPathSetter, bool, ReturnValue, returnValue_) = false;

 protected:
  SearchPathSetter();

 private:
  void RegisterReflectionInfo();
  void RunImpl() override;
};

/// One row per source format: the option singleton's accessor of its path group.
template <auto Group>
struct SearchPathRow {
  static constexpr auto kGroup = Group;
};

QEX_EXPORTED_FAMILY_COMMAND(SetImportCreoPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportCreo>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportCreoPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportCreo>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportInventorPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportInventor>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportInventorPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportInventor>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportNXPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportNX>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportNXPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportNX>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportNXDirectPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportNXDirect>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportNXDirectPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportNXDirect>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportSEdgePsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportSEdge>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportSEdgePsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportSEdge>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportSEdgeDirectPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportSEdgeDirect>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportSEdgeDirectPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportSEdgeDirect>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportKvexPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportKvex>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportKvexPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportKvex>);
QEX_EXPORTED_FAMILY_COMMAND(SetImportKvexDirectPsPaths, SearchPathSetter, SearchPathRow<&QEXPluginOptions::GetImportKvexDirect>);
QEX_EXPORTED_FAMILY_COMMAND(GetImportKvexDirectPsPaths, SearchPathGetter, SearchPathRow<&QEXPluginOptions::GetImportKvexDirect>);

}  // namespace Tarv::Qex
