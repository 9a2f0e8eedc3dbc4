#pragma once
/// Base of the loaders that read files into a QEX content.
#include "TarvCore/AContentLoader.h"

namespace Tarv::Qex {

/// A loader of QEX content, with the product-structure-only switch.
class TARV_PLATFORM_API AQexContentLoader : public TarvCore::AContentLoader {
 public:
  AQexContentLoader();
  ~AQexContentLoader() override;

  TarvCore::ContentType GetContentType() const override;  ///< QEX

  /// True makes the next load read the product structure only, without part reference data.
  /// The switch applies to one load and is off again afterwards.
  void SetImportPSOnly(bool psOnly);
  bool GetImportPSOnly() const;

 protected:
  /// Reads the switch for the load that starts and turns it off.
  bool TakeImportPSOnly();

 private:
  bool m_psOnly = false;
};

}  // namespace Tarv::Qex
