#include "commands/document/VizElementListings.h"

#include "commands/document/VizElementListingMembers.h"

namespace Tarv::Qex {

QEX_DEFINE_FAMILY_INSTANCE(GetVizCaptures, VizElementListing, GetVizCapturesRow)
QEX_DEFINE_FAMILY_INSTANCE(GetVizViews, VizElementListing, GetVizViewsRow)
QEX_DEFINE_FAMILY_INSTANCE(GetVizPMIList, VizElementListing, GetVizPMIListRow)
QEX_DEFINE_FAMILY_INSTANCE(GetVizGeometry, VizElementListing, GetVizGeometryRow)

}  // namespace Tarv::Qex
