#pragma once
/// Common declarations of the command framework.
#include "PlatformExport.h"

/// An untyped function pointer; whoever reads one knows its real signature from context.
using ZOLGenericFunction = void (*)();

namespace ZOLCommandsNamespace {
class StrongTypeBase;
class StrongTypePropertyBase;
class StrongTypePropertyImplBase;
class StrongTypePropertyManager;
class StrongTypeMethodManager;
}  // namespace ZOLCommandsNamespace

class WeakValue;
class CommandBase;
class PropertyBase;
class PropertyImplBase;
class ReflectionInfo;
