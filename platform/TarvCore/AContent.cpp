#include "TarvCore/AContent.h"

namespace TarvCore {

AContent::AContent() = default;
AContent::~AContent() = default;

} // namespace TarvCore
