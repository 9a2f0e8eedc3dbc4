/*
 * Queues attributes during an edit and hands them to render elements in a separate step.
 * SetAttribute pairs an attribute with the id selected at that moment, ApplyChanges moves the
 * queue into the lists kept per id, and EndEdit empties the queue, so ApplyChanges has to come
 * before EndEdit.
 */
#include "TarvCore/Scene.h"

#include "TarvCore/LogText.h"

namespace TarvCore {

Scene::Scene(SharedCallLog log) : m_log(log ? std::move(log) : std::make_shared<CallLog>()) {}
Scene::~Scene() = default;

void Scene::BeginEdit() {
  m_log->Add("Scene::BeginEdit");
  m_editing = true;
  // A selection does not carry over from an earlier edit.
  m_selected = ZOLVizCore::RenderId();
}

bool Scene::SelectRenderId(const ZOLVizCore::RenderId& id) {
  m_log->Add("Scene::SelectRenderId(" + detail::IdText(id) + ")");
  // On false the previous selection stays, and later attributes still go to that id.
  if (!id.IsValid() || m_refused.count(id) != 0) return false;
  m_selected = id;
  return true;
}

void Scene::SetAttribute(ZOLVizCore::Attribute* attribute) {
  // Ownership is taken first, so the attribute is freed even if logging throws.
  std::unique_ptr<ZOLVizCore::Attribute> owned(attribute);
  m_log->Add("Scene::SetAttribute(" + (owned ? owned->GetTypeID() : std::string("null")) + ")");
  if (owned) m_pending.emplace_back(m_selected, std::move(owned));
}

void Scene::ApplyChanges() {
  m_log->Add("Scene::ApplyChanges");
  for (auto& pending : m_pending) m_applied[pending.first].push_back(std::move(pending.second));
  m_pending.clear();
}

void Scene::EndEdit() {
  m_log->Add("Scene::EndEdit");
  m_editing = false;
  // Attributes set but never applied are dropped with the edit.
  m_pending.clear();
}

void Scene::RefuseRenderId(const ZOLVizCore::RenderId& id) { m_refused.insert(id); }

std::vector<const ZOLVizCore::Attribute*> Scene::GetAttributes(const ZOLVizCore::RenderId& id) const {
  std::vector<const ZOLVizCore::Attribute*> result;
  const auto found = m_applied.find(id);
  if (found != m_applied.end())
    for (const auto& attribute : found->second) result.push_back(attribute.get());
  return result;
}

bool Scene::IsVisible(const ZOLVizCore::RenderId& id) const {
  // Later visibilities overwrite earlier ones: true followed by false answers false.
  bool visible = true;
  for (const ZOLVizCore::Attribute* attribute : GetAttributes(id))
    if (const auto* visibility = dynamic_cast<const ZOLVizCore::AttributeVisibility*>(attribute))
      visible = visibility->IsVisible();
  return visible;
}

bool Scene::IsEditing() const { return m_editing; }
CallLog& Scene::GetCallLog() { return *m_log; }

}  // namespace TarvCore
