#include "commands/policy/LoadingFlags.h"

#include "commands/policy/PolicyOptions.h"

namespace Tarv::Qex {

bool FlattenAssembliesFlag::Read() { return RequirePluginOptions().GetFlattenAssemblies(); }

void FlattenAssembliesFlag::Write(bool on) { RequirePluginOptions().SetFlattenAssemblies(on); }

}  // namespace Tarv::Qex
