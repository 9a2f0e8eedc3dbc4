#pragma once
/// How many processors the library's import uses.
#include "PlatformExport.h"

/// The processor count of the import; 0 means every available processor.
class TARV_PLATFORM_API ZOLQexMultiProcess {
 public:
  static void SetNumberOfProcessorsToUse(unsigned int count);
  static unsigned int GetNumberOfProcessorsToUse();
  /// How often SetNumberOfProcessorsToUse was called (for checks).
  static int GetSetCallCount();
  /// Back to 0 processors and no calls.
  static void Reset();
};
