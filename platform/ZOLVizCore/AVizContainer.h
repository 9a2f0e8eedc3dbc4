#pragma once
/// Base of the containers that hold the data of one reference.
#include "PlatformExport.h"

#include <string>

namespace ZOLVizCore {

/// A container of one reference's data, with the reference ID it belongs to.
class TARV_PLATFORM_API AVizContainer {
public:
    explicit AVizContainer(int refId);
    AVizContainer(const AVizContainer&) = delete;
    AVizContainer& operator=(const AVizContainer&) = delete;
    virtual ~AVizContainer();

    virtual std::string GetTypeID() const = 0;
    int GetRefID() const;
    void SetRefID(int refId);

private:
    int m_refId;
};

} // namespace ZOLVizCore
