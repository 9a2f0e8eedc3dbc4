#pragma once
/// Display attributes that a scene attaches to a render element.
#include <string>

#include "PlatformExport.h"

namespace ZOLVizCore {

/// Base of the display attributes; the scene that receives one owns it.
class TARV_PLATFORM_API Attribute {
 public:
  virtual ~Attribute();
  virtual std::string GetTypeID() const = 0;
};

/// Shows or hides a render element.
class TARV_PLATFORM_API AttributeVisibility : public Attribute {
 public:
  explicit AttributeVisibility(const bool& visible);
  static std::string TypeID();
  std::string GetTypeID() const override;
  bool IsVisible() const;

 private:
  bool m_visible;
};

}  // namespace ZOLVizCore
