/*
 * Implements a visibility attribute whose flag is fixed at construction; the virtual type name
 * forwards to the static one, so both agree.
 */
#include "ZOLVizCore/Attribute.h"

namespace ZOLVizCore {

Attribute::~Attribute() = default;

AttributeVisibility::AttributeVisibility(const bool& visible) : m_visible(visible) {}
std::string AttributeVisibility::TypeID() { return "Visibility"; }
std::string AttributeVisibility::GetTypeID() const { return TypeID(); }
bool AttributeVisibility::IsVisible() const { return m_visible; }

}  // namespace ZOLVizCore
