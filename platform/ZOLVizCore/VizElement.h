#pragma once
/// Base of every element of the visualization data.
#include <cstdint>
#include <optional>
#include <string>

#include "PlatformExport.h"
#include "ZOLVizCore/EntityId.h"
#include "ZOLVizCore/RGBAColor.h"
#include "ZOLVizCore/RenderId.h"
#include "ZOLVizCore/VizOwned.h"

namespace ZOLVizCore {

/// An element: a type name, a 64-bit ID, a visual ID, an optional colour, an optional hidden
/// attribute, and the ids under which the 3D view knows it. Its owner is the element or
/// container whose list holds it.
class TARV_PLATFORM_API VizElement : public VizOwned {
 public:
  VizElement();
  VizElement(const VizElement&) = delete;
  VizElement& operator=(const VizElement&) = delete;
  ~VizElement() override;

  /// The element's type name, equal to the concrete class's static TypeID().
  virtual std::string GetTypeID() const = 0;

  std::uint64_t GetID() const;
  void SetID(std::uint64_t id);

  std::wstring GetVisualID() const;
  void SetVisualID(const std::wstring& visualId);

  bool HasColor() const;
  /// The colour; alpha is the element's alpha value. Components are 0 when no colour is set.
  RGBAColor GetColor() const;
  void SetColor(const RGBAColor& color);
  void ClearColor();

  /// True when the element carries a hidden attribute; `hidden` then receives it.
  bool GetHidden(bool& hidden) const;
  void SetHidden(const bool& hidden);
  /// Removes the hidden attribute, so that GetHidden answers false.
  void ClearHidden();

  /// True when the element has an entity id; `id` then receives it.
  bool GetEntityID(EntityId& id) const;
  void SetEntityID(const EntityId& id);
  /// True when the element has a render id in the 3D view; `id` then receives it.
  bool Get3DRenderID(RenderId& id) const;
  void Set3DRenderID(const RenderId& id);

 protected:
  RGBAColor m_color{0, 0, 0, 0};

 private:
  std::uint64_t m_id = 0;
  std::wstring m_visualId;
  std::optional<bool> m_hidden;
  EntityId m_entityId;
  RenderId m_renderId;
  bool m_hasColor = false;
};

}  // namespace ZOLVizCore
