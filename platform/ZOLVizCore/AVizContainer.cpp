/*
 * Stores the reference ID behind the abstract container base, which concrete containers pass up on
 * construction.
 */
#include "ZOLVizCore/AVizContainer.h"

namespace ZOLVizCore {

AVizContainer::AVizContainer(int refId) : m_refId(refId) {}
AVizContainer::~AVizContainer() = default;
int AVizContainer::GetRefID() const { return m_refId; }
void AVizContainer::SetRefID(int refId) { m_refId = refId; }

}  // namespace ZOLVizCore
