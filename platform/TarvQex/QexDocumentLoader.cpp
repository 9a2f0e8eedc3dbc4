/*
 * Loads a product-structure file into the QEX content of the session's document. Load parses the
 * file into a local object first and touches the document only after that has succeeded, so the
 * order of its steps keeps earlier content intact. The content object is reused when the document
 * already has one, and created otherwise.
 */
#include "TarvQex/QexDocumentLoader.h"

#include <cwctype>

#include "TarvCore/ASession.h"
#include "TarvCore/Document.h"
#include "TarvQex/QEXContent.h"
#include "ZOLVizQex/ProductStructureDocument.h"
#include "ZOLVizQex/VizModelerServices.h"
#include "ZOLVizQex/VizProductStructure.h"

namespace Tarv::Qex {

namespace {

// Only text is lower-cased, so suffix must come in lower case: "A.JSON" matches L".json", but
// nothing would match L".JSON".
bool EndsWithNoCase(const std::wstring& text, const std::wstring& suffix) {
  if (text.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i)
    if (static_cast<wchar_t>(std::towlower(static_cast<wint_t>(text[text.size() - suffix.size() + i]))) != suffix[i])
      return false;
  return true;
}

}  // namespace

QexDocumentLoader::QexDocumentLoader() = default;
QexDocumentLoader::~QexDocumentLoader() = default;

bool QexDocumentLoader::AcceptsFile(const std::wstring& fileName) const {
  return EndsWithNoCase(fileName, L".qexps") || EndsWithNoCase(fileName, L".json");
}

bool QexDocumentLoader::Load(TarvCore::ASession& session, const std::wstring& fileName, std::wstring& error) {
  // Taken before any early return, so a failed load uses up the switch as well.
  const bool psOnly = TakeImportPSOnly();
  TarvCore::Document* document = session.Document();
  if (document == nullptr) {
    error = L"The session has no document to load " + fileName + L" into.";
    return false;
  }
  // Read everything first: a failure leaves the document exactly as it was.
  std::unique_ptr<VizBridgeZolQex::VizProductStructure> ps = VizBridgeZolQex::ReadProductStructureFile(fileName, error);
  if (!ps) return false;

  const TarvCore::ContentType qex(TarvCore::ContentType::QEX);
  auto* content = dynamic_cast<QEXContent*>(document->GetContent(qex));
  // The cast relies on SetContent answering the object just handed to it.
  if (content == nullptr) content = static_cast<QEXContent*>(document->SetContent(qex, std::make_unique<QEXContent>()));
  content->SetProductStructure(std::move(ps));
  content->SetModelerServices(std::make_unique<VizBridgeZolQex::VizModelerServices>());
  m_lastPSOnly = psOnly;
  return true;
}

bool QexDocumentLoader::LastLoadWasPSOnly() const { return m_lastPSOnly; }

}  // namespace Tarv::Qex
