/*
 * Writes an operation to the shared call log, then answers from state that the host can replace.
 * RefreshDisplay, FillPickRay and the renderer and view getters give back what the matching
 * setters stored. Loading is delegated to the loader, which receives the session itself, and
 * printed messages are kept here and passed on to the sink that SessionMgr holds. Document, the
 * setters and the read-back getters leave no log entry.
 */
#include "TarvCore/Session.h"

#include "TarvCore/AContentLoader.h"
#include "TarvCore/Document.h"
#include "TarvCore/LogText.h"
#include "TarvCore/Renderer.h"
#include "TarvCore/Renderer3D.h"
#include "TarvCore/SessionMgr.h"
#include "TarvCore/View3D.h"

namespace TarvCore {

// Members are initialised in their declaration order, so the log and the document must stay
// declared before the objects built from them. Destruction runs in reverse, which keeps the
// document alive until the 3D renderer that was given its raw pointer is gone.
Session::Session()
    : m_log(std::make_shared<CallLog>()),
      m_document(std::make_unique<TarvCore::Document>()),
      m_renderer(std::make_unique<Renderer>(m_log)),
      m_renderer3D(std::make_unique<Renderer3D>(m_log, m_document.get())),
      m_view(std::make_unique<View3D>(m_log)) {}

Session::~Session() = default;

TarvCore::Document* Session::Document() { return m_document.get(); }

void Session::PrepareContentLoad() { m_log->Add("Session::PrepareContentLoad"); }

bool Session::LoadContent(AContentLoader* loader, const std::wstring& fileName, std::wstring& error, void*) {
  m_log->Add("Session::LoadContent");
  // Without a loader nothing is read; the caller gets a text naming the file in `error`.
  if (loader == nullptr) {
    error = L"No content loader for " + fileName;
    return false;
  }
  return loader->Load(*this, fileName, error);
}

bool Session::RefreshDisplay() {
  m_log->Add("Session::RefreshDisplay");
  return m_refreshResult;
}

void Session::UpdateVisibility() { m_log->Add("Session::UpdateVisibility"); }
void Session::RefreshAnnotationViews() { m_log->Add("Session::RefreshAnnotationViews"); }

void Session::ClearSelection() {
  m_log->Add("Session::ClearSelection");
  m_selection.clear();
}

void Session::SelectEntities(const std::vector<ZOLVizCore::EntityId>& entities) {
  std::string entry = "Session::SelectEntities(";
  // The comma goes before every id but the first, so an empty list logs
  // "Session::SelectEntities()".
  for (std::size_t i = 0; i < entities.size(); ++i) entry += (i == 0 ? "" : ",") + detail::IdText(entities[i]);
  m_log->Add(entry + ")");
  m_selection = entities;
}

void Session::Highlight(const ZOLVizCore::RenderId& renderId) {
  m_log->Add("Session::Highlight(" + detail::IdText(renderId) + ")");
  // Highlights accumulate, repeats included; ClearSelection does not touch them.
  m_highlighted.push_back(renderId);
}

bool Session::FillPickRay(ZOLVizCore::Ray& ray, bool interactive) {
  m_log->Add(std::string("Session::FillPickRay(") + detail::BoolText(interactive) + ")");
  // Without a stored ray the caller's `ray` keeps its value.
  if (!m_pickRay) return false;
  ray = *m_pickRay;
  return true;
}

void Session::PrintMessage(const std::wstring& text, const MessageType& type) {
  m_log->Add("Session::PrintMessage(" + std::to_string(static_cast<int>(type)) + ")");
  // The message is stored before the sink runs, so GetMessages has it even when no sink is set.
  m_messages.emplace_back(text, type);
  const SessionMgr::MessageSink& sink = SessionMgr::Instance().GetMessageSink();
  if (sink) sink(text, type);
}

Renderer* Session::GetRenderer() {
  m_log->Add("Session::GetRenderer");
  return m_renderer.get();
}

Renderer3D* Session::Get3DRenderer(const ContentType& kind) {
  m_log->Add("Session::Get3DRenderer(" + kind.ToString() + ")");
  // QEX can answer null too, once Set3DRenderer was given null.
  return kind == ContentType(ContentType::QEX) ? m_renderer3D.get() : nullptr;
}

ZOLVizCore::IView3D* Session::GetView3D() {
  m_log->Add("Session::GetView3D");
  return m_view.get();
}

CallLog& Session::GetCallLog() { return *m_log; }
const SharedCallLog& Session::GetSharedCallLog() const { return m_log; }

void Session::SetRefreshDisplayResult(bool result) { m_refreshResult = result; }
void Session::SetInteractivePickRay(std::optional<ZOLVizCore::Ray> ray) { m_pickRay = ray; }
// Replacing an object destroys the old one at once, so pointers obtained earlier from the getters
// must not be used afterwards.
void Session::SetRenderer(std::unique_ptr<Renderer> renderer) { m_renderer = std::move(renderer); }
void Session::Set3DRenderer(std::unique_ptr<Renderer3D> renderer) { m_renderer3D = std::move(renderer); }
void Session::SetView3D(std::unique_ptr<ZOLVizCore::IView3D> view) { m_view = std::move(view); }

const std::vector<ZOLVizCore::EntityId>& Session::GetSelection() const { return m_selection; }
const std::vector<ZOLVizCore::RenderId>& Session::GetHighlighted() const { return m_highlighted; }
const std::vector<std::pair<std::wstring, MessageType>>& Session::GetMessages() const { return m_messages; }

}  // namespace TarvCore
