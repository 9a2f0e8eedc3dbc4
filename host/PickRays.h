#pragma once
/// Pick rays for scripts:
///   QEXPickRay([x, y, z], [dx, dy, dz], aperture)  a new QEXPickRay value (also with `new`); the
///                                                  direction is carried as it is, zero included
///   Host.setPickRay([x, y, z], [dx, dy, dz])        gives the current session (the one current once
///                                                  both arrays are read) its interactive pick ray,
///                                                  which the pick commands take when called
///                                                  without arguments; none: "No session found."
///   Host.setPickRay(null)                           takes it away again
/// Points and directions are arrays whose first three items are finite numbers; more are ignored.
/// The aperture is a finite number too: NaN or an infinity would make the ray hit everything.
#include <duktape.h>

namespace qexhost {

/// The body of the global QEXPickRay(point, direction, aperture).
void ConstructPickRay(duk_context* ctx);

/// The body of Host.setPickRay(point, direction) and Host.setPickRay(null).
void SetSessionPickRay(duk_context* ctx);

}  // namespace qexhost
