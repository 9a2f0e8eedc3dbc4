#pragma once
/// The loader of product-structure documents (JSON files ending in .qexps or .json).
#include "TarvQex/AQexContentLoader.h"

namespace Tarv::Qex {

/// Reads a product-structure document into the session document's QEX content. A failed load
/// changes nothing: the product structure loaded before stays current and usable.
/// A document holds its reference data inline, so a product-structure-only load reads it all
/// the same (the switch is consumed and recorded in LastLoadWasPSOnly).
class TARV_PLATFORM_API QexDocumentLoader : public AQexContentLoader {
 public:
  QexDocumentLoader();
  ~QexDocumentLoader() override;

  /// True for names ending in ".qexps" or ".json", in any letter case.
  bool AcceptsFile(const std::wstring& fileName) const override;
  bool Load(TarvCore::ASession& session, const std::wstring& fileName, std::wstring& error) override;

  /// Whether the last successful load was asked for the product structure only.
  bool LastLoadWasPSOnly() const;

 private:
  bool m_lastPSOnly = false;
};

}  // namespace Tarv::Qex
