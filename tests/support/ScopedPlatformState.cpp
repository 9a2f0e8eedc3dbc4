/*
 * Puts process-wide settings and singletons back to fixed defaults. Constructor and destructor run
 * the same routine, so a test neither inherits state from the one before it nor leaves its own
 * behind.
 */
#include "support/ScopedPlatformState.h"

#include <filesystem>
#include <system_error>

#include "TarvCore/PluginManager.h"
#include "TarvCore/SessionMgr.h"
#include "TarvCore/Settings.h"
#include "TarvQex/HowTo.h"
#include "TarvQex/QEXPluginOptions.h"
#include "TarvQex/QexPlugin.h"
#include "ZOLQex/ZOLQexMultiProcess.h"

namespace support {

ScopedPlatformState::ScopedPlatformState() { ResetAll(); }
ScopedPlatformState::~ScopedPlatformState() { ResetAll(); }

void ScopedPlatformState::ResetAll() {
  Tarv::Qex::RegisterQexPlugin();
  // Must come before Instance(), which answers null while the options are switched off.
  Tarv::Qex::QEXPluginOptions::SetAvailable(true);
  Tarv::Qex::QEXPluginOptions::SetRefusalRule(nullptr);
  Tarv::Qex::QEXPluginOptions* options = Tarv::Qex::QEXPluginOptions::Instance();
  options->GetPolicy().reset();
  options->SetModelerName("ORLO");
  TarvCore::Settings::Current()->Reset();
  ZOLQexMultiProcess::Reset();
  TarvCore::PluginManager::Instance().Clear();
  TarvCore::SessionMgr::Instance().SetMessageSink(nullptr);
  TarvCore::SessionMgr::Instance().CloseSession();
  Tarv::Qex::SetPartSaveHook(nullptr);
  Tarv::Qex::SetActivationRefusal(nullptr);
  // With an error code, a failed lookup yields an empty path instead of throwing, which matters
  // because this also runs in a destructor.
  std::error_code error;
  TarvCore::SessionMgr::Instance().SetDefaultInputDirectory(std::filesystem::current_path(error).wstring());
}

}  // namespace support
