/*
 * Builds the root module of the command tree, hands it its init function and initialises it before
 * the caller gets it.
 */
#include "module/QexCommandsEntry.h"

#include "module/ModuleTree.h"

std::shared_ptr<ZOLStrongModule> CreateAndInitQexCommands() {
  std::shared_ptr<ZOLStrongModule> root(
      new ZOLStrongModule("QEX_Commands", L"QEX_Commands module", "QEX", &Tarv::Qex::InitQexCommandsModule, nullptr));
  root->Initialize();
  return root;
}

int MORVANDE_ZAF2_INTERNAL_TarvQexCommands() { return 1; }
