#pragma once
/// "SetVizGeometryHidden": hides or shows a graphical element (mesh, wire, point set).
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizElementHolder.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

#define QEX_SET_VIZ_GEOMETRY_HIDDEN_PROPERTIES(ARGUMENT, RESULT)                                       \
  ARGUMENT(VizElementType, Element, element_, {}, Required, "element",                                 \
           L"The graphical data element (Mesh, Wire, PointSet) whose hidden state is getting set.");   \
  ARGUMENT(ZOLCommandsNamespace::BoolType, On, on_, false, Required, "on", L"activate or inactivate"); \
  RESULT(ZOLCommandsNamespace::BoolType, L"success.");

class QEX_EXPORT SetVizGeometryHidden : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(SetVizGeometryHidden, QEX_SET_VIZ_GEOMETRY_HIDDEN_PROPERTIES)
};

}  // namespace Tarv::Qex
