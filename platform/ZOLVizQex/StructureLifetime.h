#pragma once
/// An optional capability of the stand-in: the product structure that a piece of visualization
/// data belongs to, and a share that keeps that structure alive. A module that finds
/// TARV_PLATFORM_STRUCTURE_LIFETIME defined may let its values keep their structure alive.
/// Defining TARV_PLATFORM_HIDE_OPTIONAL (the strict build) hides it, as a platform that does not
/// offer it would.
#ifndef TARV_PLATFORM_HIDE_OPTIONAL
#include <memory>

#include "PlatformExport.h"

#define TARV_PLATFORM_STRUCTURE_LIFETIME 1

namespace ZOLVizCore {
class AVizContainer;
class VizElement;
}  // namespace ZOLVizCore

namespace VizBridgeZolQex {

class VizProductStructure;

/// The product structure at the end of the owners of `element` (an entry included), or null:
/// no element, or one that no product structure holds.
TARV_PLATFORM_API const VizProductStructure* FindOwningStructure(const ZOLVizCore::VizElement* element);
/// The same for a container.
TARV_PLATFORM_API const VizProductStructure* FindOwningStructure(const ZOLVizCore::AVizContainer* container);
/// A share that keeps `structure` alive; empty for null or a structure that shared pointers do
/// not hold.
TARV_PLATFORM_API std::shared_ptr<const void> ShareStructure(const VizProductStructure* structure);

}  // namespace VizBridgeZolQex

#endif
