#include "TarvCore/Debug.h"

#include <iostream>

namespace TarvCore {

// <iostream> above makes std::cerr ready before this object is built.
std::ostream dbg(std::cerr.rdbuf());

}  // namespace TarvCore
