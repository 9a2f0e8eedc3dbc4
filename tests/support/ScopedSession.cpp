/*
 * Opens a session through the session manager and fills its document's QEX slot with a real
 * content, a foreign one or nothing. The filling constructors delegate to the plain one, so the
 * session is open before they touch its document. The accessors look the content up anew at each
 * call and so follow what the document holds at that time.
 */
#include "support/ScopedSession.h"

#include "TarvCore/Document.h"
#include "TarvCore/SessionMgr.h"
#include "ZOLVizQex/VizModelerServices.h"

namespace support {

namespace {

/// A content that is not a QEXContent, for the "content of another class" paths.
class ForeignContent : public TarvCore::AContent {
 public:
  // Claims the kind QEX, so a lookup by kind can find this object while the cast in Content()
  // turns it into null.
  TarvCore::ContentType GetContentType() const override { return TarvCore::ContentType(TarvCore::ContentType::QEX); }
};

Tarv::Qex::QEXContent& InstallQexContent(TarvCore::Session& session) {
  auto content = std::make_unique<Tarv::Qex::QEXContent>();
  Tarv::Qex::QEXContent& raw = *content;
  session.Document()->SetContent(std::move(content));
  return raw;
}

}  // namespace

ScopedSession::ScopedSession() : m_session(TarvCore::SessionMgr::Instance().OpenSession()) {}

// Once the delegated constructor has finished, the destructor runs even if this body throws, so
// the session still gets closed.
ScopedSession::ScopedSession(std::unique_ptr<VizBridgeZolQex::VizProductStructure> ps, bool withModelerServices)
    : ScopedSession() {
  Tarv::Qex::QEXContent& content = InstallQexContent(*m_session);
  content.SetProductStructure(std::move(ps));
  if (withModelerServices) content.SetModelerServices(std::make_unique<VizBridgeZolQex::VizModelerServices>());
}

ScopedSession::ScopedSession(QexContentKind kind) : ScopedSession() {
  if (kind == QexContentKind::WithoutProductStructure)
    InstallQexContent(*m_session);
  else if (kind == QexContentKind::Foreign)
    m_session->Document()->SetContent(std::make_unique<ForeignContent>());
}

ScopedSession::~ScopedSession() { TarvCore::SessionMgr::Instance().CloseSession(); }

TarvCore::Session& ScopedSession::Session() const { return *m_session; }

Tarv::Qex::QEXContent* ScopedSession::Content() const {
  return dynamic_cast<Tarv::Qex::QEXContent*>(
      m_session->Document()->GetContent(TarvCore::ContentType(TarvCore::ContentType::QEX)));
}

VizBridgeZolQex::VizProductStructure* ScopedSession::ProductStructure() const {
  Tarv::Qex::QEXContent* content = Content();
  return content != nullptr ? content->GetProductStructure() : nullptr;
}

VizBridgeZolQex::VizProductStructure* ScopedSession::Replace(std::unique_ptr<VizBridgeZolQex::VizProductStructure> ps) {
  Tarv::Qex::QEXContent* content = Content();
  // A foreign content also reads as null here and is replaced by a fresh QEXContent.
  if (content == nullptr) content = &InstallQexContent(*m_session);
  // The share is taken before the new structure goes in, while the content still holds the former
  // one.
  if (VizBridgeZolQex::VizProductStructure* former = content->GetProductStructure())
    m_replaced.push_back(former->shared_from_this());
  return content->SetProductStructure(std::move(ps));
}

TarvCore::CallLog& ScopedSession::Log() const { return m_session->GetCallLog(); }

}  // namespace support
