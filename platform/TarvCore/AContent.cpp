/*
 * Gives contents default answers to the 3D lookups: each returns false and leaves its output
 * argument untouched, so a kind with nothing to show overrides none of them.
 */
#include "TarvCore/AContent.h"

namespace TarvCore {

AContent::AContent() = default;
AContent::~AContent() = default;

bool AContent::FindRenderIdOfEntity(const ZOLVizCore::EntityId&, ZOLVizCore::RenderId&) const { return false; }
bool AContent::FindRelatedRenderIds(const ZOLVizCore::RenderId&, std::vector<ZOLVizCore::RenderId>&) const {
  return false;
}
bool AContent::FindTooltip(const ZOLVizCore::RenderId&, std::wstring&) const { return false; }

}  // namespace TarvCore
