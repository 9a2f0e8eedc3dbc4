/*
 * Supplies the texts and queries of three commands that return a string for an instance: its ID,
 * its own name and the name of its reference. InstanceQuery checks the instance first and then
 * passes both the entry and the holder, because the ID comes from the holder while the names come
 * from the entry.
 */
#include "commands/document/InstanceTextQueries.h"

#include "ZOLVizQex/VizPSEntry.h"

namespace Tarv::Qex {

// The ID is the holder's own path, joined; the library is not asked.
const CommandTexts GetInstanceID::kTexts = {"GetInstanceID", L"Returns the id (path in PS) of the Instance.",
                                            L"The Instance whose id is being requested.", L"The Instance id."};
void GetInstanceID::Query(const VizBridgeZolQex::VizPSEntry&, const VizInstanceHolder& instance,
                          std::wstring& result) {
  // The entry goes unused, yet the instance check has still run, so a holder from another document
  // gets no ID.
  result = instance.GetID();
}

const CommandTexts GetInstanceName::kTexts = {"GetInstanceName", L"Returns the name of the Instance.",
                                              L"The Instance whose name is being requested.", L"The Instance name."};
void GetInstanceName::Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&,
                            std::wstring& result) {
  // Assigned as the entry gives it: an empty name is returned, not reported as an error.
  result = entry.GetInstanceName();
}

const CommandTexts GetInstanceReferenceName::kTexts = {
    "GetInstanceReferenceName", L"Returns the name of the Reference associated with this Instance.",
    L"The Instance whose Reference name is being requested.", L"The Reference name."};
void GetInstanceReferenceName::Query(const VizBridgeZolQex::VizPSEntry& entry, const VizInstanceHolder&,
                                     std::wstring& result) {
  result = entry.GetReferenceName();
}

}  // namespace Tarv::Qex
