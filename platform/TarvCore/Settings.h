#pragma once
/// The host's core settings that govern loading.
#include "PlatformExport.h"

namespace TarvCore {

/// Four loading flags, read and written directly.
class TARV_PLATFORM_API Settings {
 public:
  /// The current settings object, never null.
  static Settings* Current();

  /// Import only graphical data (no B-rep).
  bool graphicalMode = false;
  /// Render while the load completes.
  bool dynamicLoad = false;
  /// Text is tessellated by the import instead of rendered natively.
  bool tessellatedText = false;
  /// Open every model as a QEX (product-structure) document.
  bool openAsQEX = false;

  /// Returns every flag to its default.
  void Reset();
};

}  // namespace TarvCore
