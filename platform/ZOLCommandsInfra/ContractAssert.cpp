#include "ZOLCommandsInfra/ContractAssert.h"

#include <cstdio>

bool ZOLContractChecksOn = false;

namespace {
void DefaultHandler(const char* message, const char* file, int line) {
  std::fprintf(stderr, "contract violation: %s (%s:%d)\n", message ? message : "(no message)", file ? file : "?", line);
}
ZOLContractHandler currentHandler = &DefaultHandler;
}  // namespace

void ZOLContractAssertImpl(bool condition, const char* message, const char* file, int line) {
  if (condition) return;
  try {
    currentHandler(message, file, line);
  } catch (...) {
    // A report must never throw into its caller.
  }
}

ZOLContractHandler SetZOLContractHandler(ZOLContractHandler handler) {
  ZOLContractHandler previous = currentHandler;
  currentHandler = handler ? handler : &DefaultHandler;
  return previous;
}
