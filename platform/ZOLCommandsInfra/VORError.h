#pragma once
/// An error object of the host's component framework. Only ever thrown by pointer.
#include "PlatformExport.h"

class TARV_PLATFORM_API VORError {
 public:
  VORError();
  virtual ~VORError();
};
