/*
 * Defines the loader base's constructor and virtual destructor in the platform library.
 */
#include "TarvCore/AContentLoader.h"

namespace TarvCore {

AContentLoader::AContentLoader() = default;
AContentLoader::~AContentLoader() = default;

}  // namespace TarvCore
