#pragma once
/// Helpers of the QEX plug-in: activating captures and annotation views, saving a reference.
#include <functional>
#include <string>
#include <vector>

#include "PlatformExport.h"

class ZOLQexPolicy;

namespace TarvCore {
class ASession;
}
namespace ZOLVizCore {
class VizCapture;
class VizPMICollection;
class VizView;
}  // namespace ZOLVizCore
namespace VizBridgeZolQex {
class VizModelerServices;
class VizProductStructure;
}  // namespace VizBridgeZolQex

namespace Tarv::Qex {

/// Activates (on) or deactivates the annotation view: marks it, shows or hides the PMI that it
/// lists (by mechanical ID, in the same PMI container) and marks its render id active or
/// inactive in the session's renderer. False when an argument is null, the view does not
/// belong to the product structure or the activation refusal rule refuses it.
TARV_PLATFORM_API bool HowToActivateView(TarvCore::ASession* session, VizBridgeZolQex::VizProductStructure* ps,
                                         ZOLVizCore::VizView* view, bool on);

/// The same for a capture; activating a capture deactivates the other captures of its container.
TARV_PLATFORM_API bool HowToActivateCapture(TarvCore::ASession* session, VizBridgeZolQex::VizProductStructure* ps,
                                            ZOLVizCore::VizCapture* capture, bool on);

/// Writes the reference with that key (its containers, and the name and colour of its first
/// instance) as a part document at `path`, in the product-structure document format. With a
/// policy, the document's modeler units are the policy's Orlo export units. `written` receives
/// the path of the file written. False, with a readable text in `error`, when the product
/// structure has neither an instance nor a container of that reference, when the reference is
/// an assembly (its first instance has sub-instances, which a part cannot hold), or when the
/// file cannot be written. The document goes to a temporary file in the same folder first,
/// which is then renamed to `path`: a failed save leaves no part of a document behind and a
/// file already at `path` as it was. A link at `path` is written through to the file it names;
/// a name with a NUL character, an empty name, something other than a regular file and a
/// read-only file are refused before anything is written. While a save hook is set, the hook
/// answers instead and nothing is written.
TARV_PLATFORM_API bool HowToSaveVizReferenceAsPart(const int& refId, VizBridgeZolQex::VizProductStructure& ps,
                                                   VizBridgeZolQex::VizModelerServices& services, ZOLQexPolicy* policy,
                                                   const std::wstring& path, std::wstring& error,
                                                   std::vector<std::wstring>& written);

/// Decides whether an activation or deactivation fails (true refuses: nothing changes and the
/// helper answers false), so that hosts and tests can reach that outcome.
using ActivationRefusal = std::function<bool(const ZOLVizCore::VizPMICollection& collection, bool on)>;

/// Installs the rule (null: none, the default).
TARV_PLATFORM_API void SetActivationRefusal(ActivationRefusal rule);

/// What HowToSaveVizReferenceAsPart was asked; the pointers are valid during the call only.
struct PartSaveRequest {
  int refId;
  const VizBridgeZolQex::VizProductStructure* ps;
  const VizBridgeZolQex::VizModelerServices* services;
  const ZOLQexPolicy* policy;
  std::wstring path;
};

/// Answers a save in place of the writing, as HowToSaveVizReferenceAsPart does (true: saved;
/// false: failed with the text left in `error`). For hosts and tests that watch saves.
using PartSaveHook = std::function<bool(const PartSaveRequest& request, std::wstring& error)>;

/// Installs the hook (null: none, the default).
TARV_PLATFORM_API void SetPartSaveHook(PartSaveHook hook);

}  // namespace Tarv::Qex
