#include "commands/policy/LoadingFlags.h"

#include "commands/policy/PolicyOptions.h"

namespace Tarv::Qex {

bool FlattenAssembliesFlag::Read() { return RequirePluginOptions().GetFlattenAssemblies(); }

void FlattenAssembliesFlag::Write(bool on) { RequirePluginOptions().SetFlattenAssemblies(on); }

void NoticeFlatteningTurnedOn(bool on) {
  // The flag and the result are set by now; without a session the notice is skipped.
  if (on) PrintSessionNotice(L"PMI Import has been disabled.");
}

}  // namespace Tarv::Qex
