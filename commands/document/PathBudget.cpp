/*
 * Stops a command with an exception once its result's paths would hold too many names; 10,000,000
 * names still pass, 10,000,001 throw.
 */
#include "commands/document/PathBudget.h"

#include <stdexcept>
#include <string>

namespace Tarv::Qex {

void RequirePathBudget(const char* command, std::uint64_t names) {
  if (names <= kMaxPathNames) return;
  throw std::runtime_error(std::string(command) + ": the paths of the result would hold " + std::to_string(names) +
                           " instance names, more than the limit of " + std::to_string(kMaxPathNames));
}

}  // namespace Tarv::Qex
