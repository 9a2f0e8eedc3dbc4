#pragma once
/// The instance queries that return a value of the instance or fail when it has none: alpha,
/// colour, reference ID and transformation.
#include <vector>

#include "commands/document/InstanceQuery.h"

namespace Tarv::Qex {

class GetInstanceAlpha : public InstanceQuery<GetInstanceAlpha, int, ZOLCommandsNamespace::IntType> {
  QEX_INSTANCE_QUERY(GetInstanceAlpha, int);
};

class GetInstanceColor
    : public InstanceQuery<GetInstanceColor, ZOLCommandsNamespace::Color24, ZOLCommandsNamespace::Color24Type> {
  QEX_INSTANCE_QUERY(GetInstanceColor, ZOLCommandsNamespace::Color24);
};

class GetInstanceReference : public InstanceQuery<GetInstanceReference, int, ZOLCommandsNamespace::IntType> {
  QEX_INSTANCE_QUERY(GetInstanceReference, int);
};

/// Appends the four rows of the transformation; the list is not emptied first.
class GetInstanceTransform : public InstanceQuery<GetInstanceTransform, std::vector<std::vector<double>>,
                                                  ZOLCommandsNamespace::VectorOfVectorOfDoubleType> {
  QEX_INSTANCE_QUERY(GetInstanceTransform, std::vector<std::vector<double>>);
};

}  // namespace Tarv::Qex
