#include "commands/document/LoadPS.h"

#include <stdexcept>

#include "TarvCore/ASession.h"
#include "TarvCore/Camera.h"
#include "TarvCore/ContentType.h"
#include "TarvCore/ICameraProvider.h"
#include "TarvCore/SessionMgr.h"
#include "TarvQex/AQexContentLoader.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "ZOLVizCore/IView3D.h"
#include "framework/ContentAccess.h"
#include "framework/WideNarrow.h"

namespace Tarv::Qex {

namespace {

// The camera goes back to its home view with its mode switched off for the reset, then gets
// its mode back. A view that is no camera provider is left alone.
void ResetCamera(TarvCore::ASession& session) {
  auto* provider = dynamic_cast<TarvCore::ICameraProvider*>(session.GetView3D());
  if (!provider) return;
  TarvCore::Camera* camera = provider->GetCamera();
  if (!camera) throw std::runtime_error("Could not access camera to reset view.");
  const bool mode = camera->GetMode();
  camera->SetMode(false);
  camera->ResetView();
  camera->UpdateView();
  camera->SetMode(mode);
}

}  // namespace

QEX_DEFINE_EXPORTED_COMMAND(LoadPS, QEX_LOAD_PS_PROPERTIES)

void LoadPS::RegisterReflectionInfo() {
  QEX_REGISTER_COMMAND_INFO("LoadPS",
                            L"Loads Product Structure Information from file. Will not import any part reference data.");
  QEX_REGISTER_PROPERTIES(QEX_LOAD_PS_PROPERTIES);
  RegisterArgumentList(*this, {"filename"});
}

// Works with the session directly, not through the QEX content: there is none before the
// first load. Composed messages are narrowed to the low byte of each UTF-16 unit.
void LoadPS::RunImpl() {
  TarvCore::ASession& session = RequireCurrentSession();
  TarvCore::SessionMgr& sessions = TarvCore::SessionMgr::Instance();

  const TarvCore::ContentType kind(TarvCore::ContentType::QEX);
  auto* loader = dynamic_cast<AQexContentLoader*>(sessions.GetContentLoader(kind, fileName_));
  if (!loader) throw std::runtime_error(NarrowLowByte(L"Loader for QEX and " + fileName_ + L" not registered"));
  loader->SetImportPSOnly(true);

  std::wstring error;
  session.PrepareContentLoad();
  if (!session.LoadContent(loader, fileName_, error, nullptr)) {
    error = L"Error: \"QEX.loadPS\" has failed :\n" + error;
    throw std::runtime_error(NarrowLowByte(error));
  }
  if (session.RefreshDisplay()) ResetCamera(session);
  returnValue_ = true;
}

}  // namespace Tarv::Qex
