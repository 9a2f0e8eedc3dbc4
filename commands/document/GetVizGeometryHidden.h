#pragma once
/// "GetVizGeometryHidden": whether a graphical element (mesh, wire, point set) is hidden.
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/Export.h"
#include "framework/ExportedCommand.h"
#include "framework/QEXCommandBase.h"
#include "types/VizElementHolder.h"
#include "types/VizElementType.h"

namespace Tarv::Qex {

#define QEX_GET_VIZ_GEOMETRY_HIDDEN_PROPERTIES(ARGUMENT, RESULT)                \
  ARGUMENT(VizElementType, Element, element_, {}, Required, "element",          \
           L"The graphical data element whose hidden state is being queried."); \
  RESULT(ZOLCommandsNamespace::BoolType, L"True if the graphical data element is hidden.");

class QEX_EXPORT GetVizGeometryHidden : public QEXCommandBase {
  QEX_EXPORTED_COMMAND(GetVizGeometryHidden, QEX_GET_VIZ_GEOMETRY_HIDDEN_PROPERTIES)
};

}  // namespace Tarv::Qex
