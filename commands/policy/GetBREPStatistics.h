#pragma once
/// "GetBREPStatistics": the numbers of bodies, faces, edges and vertices of one reference's
/// B-rep, or the totals over every reference.
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

#define QEX_GET_BREP_STATISTICS_PROPERTIES(ARGUMENT, RESULT)                                                          \
  ARGUMENT(ZOLCommandsNamespace::IntType, ReferenceId, refid_, -1, Optional, "refid",                                 \
           L"The Reference ID; if not specified, returns information for all References in the Product Structure.");  \
  RESULT(ZOLCommandsNamespace::VectorOfIntType,                                                                       \
         L"A list containing the number of bodies, faces, edges, and vertices of the specified Reference or Product " \
         L"Structure.");

class GetBREPStatistics : public QEXCommandBase {
  QEX_COMMAND(GetBREPStatistics, QEX_GET_BREP_STATISTICS_PROPERTIES)

 private:
  // Filled by the modeler services, which add each part's numbers; not properties.
  int bodyCount_ = 0;
  int faceCount_ = 0;
  int edgeCount_ = 0;
  int vertexCount_ = 0;
};

}  // namespace Tarv::Qex
