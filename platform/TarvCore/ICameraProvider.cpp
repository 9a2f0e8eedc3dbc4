/*
 * Defines the camera provider interface's virtual destructor in the platform library.
 */
#include "TarvCore/ICameraProvider.h"

namespace TarvCore {

ICameraProvider::~ICameraProvider() = default;

}  // namespace TarvCore
