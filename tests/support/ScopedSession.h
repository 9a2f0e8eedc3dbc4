#pragma once
/// RAII fixture: opens a session for a test and closes it at the end.
#include <memory>
#include <vector>

#include "TarvCore/Session.h"
#include "TarvQex/QEXContent.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace support {

/// What the session's document holds under the kind QEX.
enum class QexContentKind {
  None,                     ///< no content at all
  WithoutProductStructure,  ///< a QEXContent with no product structure (and no modeler services)
  Foreign                   ///< a content of another class, registered under the kind QEX
};

class ScopedSession {
 public:
  /// A session whose document has no QEX content.
  ScopedSession();
  /// A session whose QEX content holds the product structure (and modeler services unless
  /// told otherwise).
  explicit ScopedSession(std::unique_ptr<VizBridgeZolQex::VizProductStructure> ps, bool withModelerServices = true);
  explicit ScopedSession(QexContentKind kind);
  ScopedSession(const ScopedSession&) = delete;
  ScopedSession& operator=(const ScopedSession&) = delete;
  ~ScopedSession();

  TarvCore::Session& Session() const;
  /// The QEX content, or null.
  Tarv::Qex::QEXContent* Content() const;
  /// The current product structure, or null.
  VizBridgeZolQex::VizProductStructure* ProductStructure() const;
  /// Makes another product structure current, as a reload does. The fixture keeps a share of
  /// the former one until it closes, as a script value would, so that a test may still read
  /// it through raw pointers (a reload through the loader frees it when nothing shares it).
  VizBridgeZolQex::VizProductStructure* Replace(std::unique_ptr<VizBridgeZolQex::VizProductStructure> ps);
  /// The log of calls that the session and its view objects received.
  TarvCore::CallLog& Log() const;

 private:
  TarvCore::Session* m_session;
  std::vector<std::shared_ptr<const VizBridgeZolQex::VizProductStructure>> m_replaced;
};

}  // namespace support
