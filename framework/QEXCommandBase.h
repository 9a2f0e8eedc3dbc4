#pragma once
/// The base of the module's commands: access to the QEX content of the current session's
/// document and to its product structure. Holds no state: every call asks the host again.
#include <vector>

#include "ZOLCommandsInfra/CommandBase.h"
#include "framework/Export.h"

namespace Tarv::Qex {
class QEXContent;
}
namespace VizBridgeZolQex {
class VizProductStructure;
class VizPSEntry;
}  // namespace VizBridgeZolQex

namespace Tarv::Qex {

class QEX_EXPORT QEXCommandBase : public CommandBase {
 public:
  QEXCommandBase();
  QEXCommandBase(const QEXCommandBase& other);
  QEXCommandBase& operator=(const QEXCommandBase& other);
  ~QEXCommandBase() override;

 protected:
  /// The QEX content of the current session's document, or null (no session, no document, no
  /// content of kind QEX, or a content of another class).
  QEXContent* GetQEXContent();
  /// The content's product structure; never null. Throws std::runtime_error "QEXContent not
  /// found." or "QEXContent does not have a valid Product Structure.".
  VizBridgeZolQex::VizProductStructure* GetVizProductStructure();
  /// The entry reached from the top level by one child index per level (null when a null entry
  /// is met on the way). Throws std::runtime_error for a missing content or product structure,
  /// an empty list, an index out of range and a part met before the last index.
  void GetInstanceByIndex(std::vector<int> indices, VizBridgeZolQex::VizPSEntry*& entry);
};

}  // namespace Tarv::Qex
