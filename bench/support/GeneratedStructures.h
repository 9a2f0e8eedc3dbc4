#pragma once
/// Product structures that the walk benchmarks generate, so that the C++ and the script
/// benchmarks walk the same shapes.
#include <cstddef>
#include <memory>

#include "ZOLVizQex/VizProductStructure.h"

namespace QexBench {

/// `count` instances in blocks of 100: a top-level assembly holding 9 sub-assemblies of 10 parts
/// each. The depth stays 3 at every size, so that the paths, and the work per instance, do not
/// grow with the structure.
std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakeForest(std::size_t count);

/// One top-level assembly holding `count` - 1 parts.
std::unique_ptr<VizBridgeZolQex::VizProductStructure> MakeWideAssembly(std::size_t count);

}  // namespace QexBench
