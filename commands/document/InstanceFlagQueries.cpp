/*
 * Supplies the texts and the one-line queries of five commands that each report a flag of an
 * instance. The InstanceQuery template reads the texts when a command is constructed, and at run
 * time calls Query with an entry that has already passed the instance check. The queries therefore
 * do no checking of their own, and a flag that is not set is a normal false result, not an
 * exception.
 */
#include "commands/document/InstanceFlagQueries.h"

#include "ZOLVizQex/VizPSEntry.h"

namespace Tarv::Qex {

// The order is fixed by CommandTexts: narrow script name, then the wide descriptions of command,
// argument and result.
const CommandTexts GetInstanceHasAlpha::kTexts = {
    "GetInstanceHasAlpha", L"Returns if Instance has alpha property.", L"The Instance whose alpha is being requested.",
    L"True if Instance has alpha value."};
void GetInstanceHasAlpha::Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&, bool& result) {
  // The same test guards "GetInstanceAlpha", so true here means that command will not fail for
  // lack of an alpha value.
  result = entry.HasAlpha();
}

// The colour flag is the element's own, the one that "GetInstanceColor" tests.
const CommandTexts GetInstanceHasColor::kTexts = {
    "GetInstanceHasColor", L"Returns if the Instance has color property.",
    L"The Instance whose color is being requested.", L"If Instance has color property."};
void GetInstanceHasColor::Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&, bool& result) {
  // The cast makes name lookup start in VizElement, so a HasColor declared in VizPSEntry would not
  // be the one chosen.
  result = static_cast<const ZOLVizCore::VizElement&>(entry).HasColor();
}

const CommandTexts GetInstanceIsHidden::kTexts = {
    "GetInstanceIsHidden", L"Returns if Instance is hidden.", L"The Instance whose hidden state is being queried.",
    L"True if the Instance is hidden."};
void GetInstanceIsHidden::Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&, bool& result) {
  result = entry.IsHidden();
}

const CommandTexts GetInstanceIsPart::kTexts = {"GetInstanceIsPart", L"Returns if Instance points to a Part Reference.",
                                                L"The Instance being queried.",
                                                L"True if Instance is associated with a Part."};
void GetInstanceIsPart::Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&, bool& result) {
  result = entry.IsPart();
}

const CommandTexts GetInstanceIsSuppressed::kTexts = {
    "GetInstanceIsSuppressed", L"Returns if the Instance is suppressed.",
    L"The Instance whose suppressed state is being requested.", L"If the Instance is suppresed."};
void GetInstanceIsSuppressed::Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&,
                                    bool& result) {
  result = entry.IsSuppressed();
}

}  // namespace Tarv::Qex
