/*
 * Defines the destructor of the abstract 3D view interface.
 */
#include "ZOLVizCore/IView3D.h"

namespace ZOLVizCore {

IView3D::~IView3D() = default;

}  // namespace ZOLVizCore
