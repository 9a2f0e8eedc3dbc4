#pragma once
/// "GetBREPStatistics": the numbers of bodies, faces, edges and vertices of one reference's
/// B-rep, or the totals over every reference.
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "framework/CommandDeclaration.h"
#include "framework/QEXCommandBase.h"

namespace Tarv::Qex {

class GetBREPStatistics : public QEXCommandBase {
  QEX_COMMAND(GetBREPStatistics)
  QEX_PROPERTY(GetBREPStatistics, int, ReferenceId, refid_) = -1;
  QEX_PROPERTY(GetBREPStatistics, std::vector<int>, ReturnValue, returnValue_);

 private:
  // Filled by the modeler services, which add each part's numbers; not properties.
  int bodyCount_ = 0;
  int faceCount_ = 0;
  int edgeCount_ = 0;
  int vertexCount_ = 0;
};

}  // namespace Tarv::Qex
