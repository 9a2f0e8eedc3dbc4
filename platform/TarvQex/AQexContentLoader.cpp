/*
 * Reports QEX as the content type and keeps a switch that lasts for one load.
 */
#include "TarvQex/AQexContentLoader.h"

namespace Tarv::Qex {

AQexContentLoader::AQexContentLoader() = default;
AQexContentLoader::~AQexContentLoader() = default;

TarvCore::ContentType AQexContentLoader::GetContentType() const {
  return TarvCore::ContentType(TarvCore::ContentType::QEX);
}

void AQexContentLoader::SetImportPSOnly(bool psOnly) { m_psOnly = psOnly; }
bool AQexContentLoader::GetImportPSOnly() const { return m_psOnly; }

bool AQexContentLoader::TakeImportPSOnly() {
  const bool psOnly = m_psOnly;
  // Cleared on reading, so a second call answers false unless the switch was set again.
  m_psOnly = false;
  return psOnly;
}

}  // namespace Tarv::Qex
