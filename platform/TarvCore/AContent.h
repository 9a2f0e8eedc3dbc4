#pragma once
/// Base of the contents that a document holds, one per content kind.
#include "PlatformExport.h"
#include "TarvCore/ContentType.h"

namespace TarvCore {

/// A content of a document.
class TARV_PLATFORM_API AContent {
public:
    AContent();
    AContent(const AContent&) = delete;
    AContent& operator=(const AContent&) = delete;
    virtual ~AContent();

    /// The kind under which the document keeps the content.
    virtual ContentType GetContentType() const = 0;
};

} // namespace TarvCore
