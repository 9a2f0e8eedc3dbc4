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
using CreoPathRow = SearchPathRow<&QEXPluginOptions::GetImportCreo>;
using InventorPathRow = SearchPathRow<&QEXPluginOptions::GetImportInventor>;
using NXPathRow = SearchPathRow<&QEXPluginOptions::GetImportNX>;
using NXDirectPathRow = SearchPathRow<&QEXPluginOptions::GetImportNXDirect>;
using SEdgePathRow = SearchPathRow<&QEXPluginOptions::GetImportSEdge>;
using SEdgeDirectPathRow = SearchPathRow<&QEXPluginOptions::GetImportSEdgeDirect>;
using KvexPathRow = SearchPathRow<&QEXPluginOptions::GetImportKvex>;
using KvexDirectPathRow = SearchPathRow<&QEXPluginOptions::GetImportKvexDirect>;

QEX_EXPORTED_FAMILY_COMMAND(SetImportCreoPsPaths, SearchPathSetter, CreoPathRow);
QEX_EXPORTED_FAMILY_COMMAND(GetImportCreoPsPaths, SearchPathGetter, CreoPathRow);
QEX_EXPORTED_FAMILY_COMMAND(SetImportInventorPsPaths, SearchPathSetter, InventorPathRow);
QEX_EXPORTED_FAMILY_COMMAND(GetImportInventorPsPaths, SearchPathGetter, InventorPathRow);
QEX_EXPORTED_FAMILY_COMMAND(SetImportNXPsPaths, SearchPathSetter, NXPathRow);
QEX_EXPORTED_FAMILY_COMMAND(GetImportNXPsPaths, SearchPathGetter, NXPathRow);
QEX_EXPORTED_FAMILY_COMMAND(SetImportNXDirectPsPaths, SearchPathSetter, NXDirectPathRow);
QEX_EXPORTED_FAMILY_COMMAND(GetImportNXDirectPsPaths, SearchPathGetter, NXDirectPathRow);
QEX_EXPORTED_FAMILY_COMMAND(SetImportSEdgePsPaths, SearchPathSetter, SEdgePathRow);
QEX_EXPORTED_FAMILY_COMMAND(GetImportSEdgePsPaths, SearchPathGetter, SEdgePathRow);
QEX_EXPORTED_FAMILY_COMMAND(SetImportSEdgeDirectPsPaths, SearchPathSetter, SEdgeDirectPathRow);
QEX_EXPORTED_FAMILY_COMMAND(GetImportSEdgeDirectPsPaths, SearchPathGetter, SEdgeDirectPathRow);
QEX_EXPORTED_FAMILY_COMMAND(SetImportKvexPsPaths, SearchPathSetter, KvexPathRow);
QEX_EXPORTED_FAMILY_COMMAND(GetImportKvexPsPaths, SearchPathGetter, KvexPathRow);
QEX_EXPORTED_FAMILY_COMMAND(SetImportKvexDirectPsPaths, SearchPathSetter, KvexDirectPathRow);
QEX_EXPORTED_FAMILY_COMMAND(GetImportKvexDirectPsPaths, SearchPathGetter, KvexDirectPathRow);

}  // namespace Tarv::Qex
