#include "framework/ContentAccess.h"

#include <stdexcept>

#include "TarvCore/ContentType.h"
#include "TarvCore/Document.h"
#include "TarvCore/SessionMgr.h"
#include "TarvQex/QEXContent.h"

namespace Tarv::Qex {

TarvCore::ASession* FindCurrentSession() { return TarvCore::SessionMgr::Instance().GetCurrentSession(); }

TarvCore::ASession& RequireCurrentSession(const char* refusal) {
  TarvCore::ASession* session = FindCurrentSession();
  if (!session) throw std::runtime_error(refusal);
  return *session;
}

QEXContent* FindQEXContent() {
  TarvCore::ASession* session = FindCurrentSession();
  if (!session) return nullptr;
  TarvCore::Document* document = session->Document();
  if (!document) return nullptr;
  const TarvCore::ContentType kind(TarvCore::ContentType::QEX);
  return dynamic_cast<QEXContent*>(document->GetContent(kind));
}

QEXContent& RequireQEXContent() {
  QEXContent* content = FindQEXContent();
  if (!content) throw std::runtime_error("QEXContent not found.");
  return *content;
}

VizBridgeZolQex::VizProductStructure& RequireProductStructure(const QEXContent& content) {
  VizBridgeZolQex::VizProductStructure* productStructure = content.GetProductStructure();
  if (!productStructure) throw std::runtime_error("QEXContent does not have a valid Product Structure.");
  return *productStructure;
}

}  // namespace Tarv::Qex
