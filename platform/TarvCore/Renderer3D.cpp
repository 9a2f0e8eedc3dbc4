#include "TarvCore/Renderer3D.h"

#include "TarvCore/LogText.h"

namespace TarvCore {

Renderer3D::Renderer3D(SharedCallLog log) : m_log(log ? std::move(log) : std::make_shared<CallLog>()) {}
Renderer3D::~Renderer3D() = default;

bool Renderer3D::EntityToRenderId(const ZOLVizCore::EntityId& entity, ZOLVizCore::RenderId& renderId)
{
    m_log->Add("Renderer3D::EntityToRenderId(" + detail::IdText(entity) + ")");
    const auto found = m_entities.find(entity);
    if (found == m_entities.end())
        return false;
    renderId = found->second;
    return true;
}

bool Renderer3D::GetRelatedRenderIds(const ZOLVizCore::RenderId& renderId, std::vector<ZOLVizCore::RenderId>& related)
{
    m_log->Add("Renderer3D::GetRelatedRenderIds(" + detail::IdText(renderId) + ")");
    const auto found = m_related.find(renderId);
    if (found != m_related.end()) {
        if (found->second.empty())
            return false;
        related = found->second;
        return true;
    }
    if (!renderId.IsValid())
        return false;
    related.assign(1, renderId);
    return true;
}

std::wstring Renderer3D::GetTooltip(const ZOLVizCore::RenderId& renderId)
{
    m_log->Add("Renderer3D::GetTooltip(" + detail::IdText(renderId) + ")");
    const auto found = m_tooltips.find(renderId);
    if (found != m_tooltips.end())
        return found->second;
    return L"RenderId " + (renderId.IsValid() ? std::to_wstring(renderId.GetValue()) : std::wstring(L"-"));
}

void Renderer3D::MapEntity(const ZOLVizCore::EntityId& entity, const ZOLVizCore::RenderId& renderId)
{
    m_entities[entity] = renderId;
}

void Renderer3D::SetRelatedRenderIds(const ZOLVizCore::RenderId& renderId, std::vector<ZOLVizCore::RenderId> related)
{
    m_related[renderId] = std::move(related);
}

void Renderer3D::SetTooltip(const ZOLVizCore::RenderId& renderId, const std::wstring& tooltip)
{
    m_tooltips[renderId] = tooltip;
}

CallLog& Renderer3D::GetCallLog() { return *m_log; }

} // namespace TarvCore
