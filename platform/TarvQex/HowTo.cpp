/*
 * Activates views and captures, and saves a reference as a part, with two process-wide callbacks
 * that can step in. Both activation calls check their pointers, find the container that lists the
 * collection, ask the refusal rule and only then change anything through Activate. That helper
 * keeps the collection's flag, the hidden state of its PMI and the renderer in step. Saving goes
 * to the installed hook if there is one, otherwise to the part writer. The callbacks stay in force
 * until they are set again.
 */
#include "TarvQex/HowTo.h"

#include <utility>

#include "TarvCore/ASession.h"
#include "TarvCore/Renderer.h"
#include "TarvQex/PartWriter.h"
#include "TarvQex/ShownElements.h"
#include "ZOLVizCore/VizPMIContainer.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

namespace {

// A function-local static is built on the first call, so the hook can be set during the start-up
// of another source file without depending on initialisation order.
PartSaveHook& SaveHook() {
  static PartSaveHook hook;
  return hook;
}

ActivationRefusal& Refusal() {
  static ActivationRefusal rule;
  return rule;
}

bool Refused(const ZOLVizCore::VizPMICollection& collection, bool on) {
  // An empty std::function tests false, so without an installed rule nothing is refused.
  const ActivationRefusal& rule = Refusal();
  return rule && rule(collection, on);
}

/// The PMI container that lists the collection, or null.
template <class Collection>
ZOLVizCore::VizPMIContainer* OwnerOf(const VizBridgeZolQex::VizProductStructure& ps, const Collection* collection,
                                     const std::vector<Collection*>& (ZOLVizCore::VizPMIContainer::*list)() const) {
  // Membership is decided by pointer identity, so an equal copy of a listed collection finds no
  // owner. The pointer-to-member argument lets one search serve both views and captures.
  for (const auto& keyed : ps.GetAllVizPMIContainers()) {
    ZOLVizCore::VizPMIContainer* container = keyed.second;
    if (container == nullptr) continue;
    for (const Collection* member : (container->*list)())
      if (member == collection) return container;
  }
  return nullptr;
}

/// Marks the collection, shows (or hides) its PMI and tells the renderer.
void Activate(TarvCore::ASession& session, ZOLVizCore::VizPMIContainer& container,
              ZOLVizCore::VizPMICollection& collection, bool on) {
  collection.SetActive(on);
  for (ZOLVizCore::VizPMI* pmi : MemberPMIs(container, collection)) pmi->SetHidden(!on);
  ZOLVizCore::RenderId renderId;
  // Without a 3D render id the marks and PMI above still change; only the renderer step is
  // skipped.
  if (collection.Get3DRenderID(renderId))
    if (TarvCore::Renderer* renderer = session.GetRenderer()) renderer->SetActive(renderId, on);
}

}  // namespace

bool HowToActivateView(TarvCore::ASession* session, VizBridgeZolQex::VizProductStructure* ps, ZOLVizCore::VizView* view,
                       bool on) {
  if (session == nullptr || ps == nullptr || view == nullptr) return false;
  ZOLVizCore::VizPMIContainer* container = OwnerOf(*ps, view, &ZOLVizCore::VizPMIContainer::GetViews);
  // The rule is asked before the first change, so a refusal leaves all state as it was.
  if (container == nullptr || Refused(*view, on)) return false;
  Activate(*session, *container, *view, on);
  return true;
}

bool HowToActivateCapture(TarvCore::ASession* session, VizBridgeZolQex::VizProductStructure* ps,
                          ZOLVizCore::VizCapture* capture, bool on) {
  if (session == nullptr || ps == nullptr || capture == nullptr) return false;
  ZOLVizCore::VizPMIContainer* container = OwnerOf(*ps, capture, &ZOLVizCore::VizPMIContainer::GetCaptures);
  if (container == nullptr || Refused(*capture, on)) return false;
  // The others go off before the requested capture goes on, because captures may share PMI. If A
  // lists PMI 1 and 2 and B lists 2 and 3, switching from A to B hides 1 and 2, then shows 2 and
  // 3; the reverse order would leave 2 hidden. The refusal rule is not asked about these
  // deactivations.
  if (on)
    for (ZOLVizCore::VizCapture* other : container->GetCaptures())
      if (other != nullptr && other != capture && other->IsActive()) Activate(*session, *container, *other, false);
  Activate(*session, *container, *capture, on);
  return true;
}

bool HowToSaveVizReferenceAsPart(const int& refId, VizBridgeZolQex::VizProductStructure& ps,
                                 VizBridgeZolQex::VizModelerServices& services, ZOLQexPolicy* policy,
                                 const std::wstring& path, std::wstring& error, std::vector<std::wstring>& written) {
  // With a hook set, its answer is final and `written` gets no entry, even when it returns true.
  if (const PartSaveHook& hook = SaveHook()) return hook(PartSaveRequest{refId, &ps, &services, policy, path}, error);
  return WriteReferenceAsPart(refId, ps, services, policy, path, error, written);
}

void SetActivationRefusal(ActivationRefusal rule) { Refusal() = std::move(rule); }
void SetPartSaveHook(PartSaveHook hook) { SaveHook() = std::move(hook); }

}  // namespace Tarv::Qex
