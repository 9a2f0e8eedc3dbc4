#pragma once
/// Base of the containers that hold the data of one reference.
#include <string>

#include "PlatformExport.h"
#include "ZOLVizCore/VizOwned.h"

namespace ZOLVizCore {

/// A container of one reference's data, with the reference ID it belongs to. Its owner is the
/// product structure that stores it.
class TARV_PLATFORM_API AVizContainer : public VizOwned {
 public:
  explicit AVizContainer(int refId);
  AVizContainer(const AVizContainer&) = delete;
  AVizContainer& operator=(const AVizContainer&) = delete;
  ~AVizContainer() override;

  virtual std::string GetTypeID() const = 0;
  int GetRefID() const;
  void SetRefID(int refId);

 private:
  int m_refId;
};

}  // namespace ZOLVizCore
