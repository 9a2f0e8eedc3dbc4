#pragma once
/// The modeler-context tests that some option setters make around their table walk.
#include "TarvQex/QEXPluginOptions.h"

namespace Tarv::Qex {

/// Throws a plain exception "option not supported in DWK context" when the modeler in use is
/// "DWK" (exact, case-sensitive).
void RefuseInDWKContext(const QEXPluginOptions& options);

/// Throws a plain exception "option not supported in non ORLO context" unless the modeler in
/// use is "ORLO" (exact, case-sensitive).
void RequireORLOContext(const QEXPluginOptions& options);

/// The test of a setter that works in every modeler's context.
inline void AnyModelerContext(const QEXPluginOptions&) {}

}  // namespace Tarv::Qex
